/*
 * Loads the adventure's definition, gathers and checks the content it depends on, and starts the
 * game from it. Fields reads the authored values, Link fills the catalogues from the loaded
 * definitions, and Check tests the two against each other, so it needs Link to have run. StartGame
 * then hands this definition to the save and fades to the scene that fits the player's progress.
 * Saves refer to content by id, which is why much of the work here guards the ids.
 */
#include "game/state/adventure/CardAdventureGameData.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/OmenData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/cards/ContentRules.h"
#include "game/camp/quests/QuestData.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroData.h"
#include "game/state/hero/SkinData.h"
#include "game/state/hero/WeaponData.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_DEFINITION(CardAdventureGameData);

namespace {

/// Saves hold only ids, so two definitions of one type must not share one.
template <class T>
std::vector<const T*> Catalogue() {
    std::vector<const T*> all = Definitions::All<T>();
    std::ranges::sort(all, {}, &T::id);
    // After the sort equal ids are neighbours, so one pass finds them: 3, 7, 7 stops at the first
    // 7, and twin[1] is the other.
    if (const auto twin = std::ranges::adjacent_find(all, {}, &T::id); twin != all.end()) {
        throw FormatError(fmt::format("{} and {} share the id {}", twin[0]->place, twin[1]->place, twin[0]->id));
    }
    return all;
}

// Starting loot names its content by id and not by pointer, so the ids are looked up here.
// Quantities are not checked.
template <class T>
bool AllListed(const std::vector<LootInstance>& loot, const std::vector<const T*>& catalogue) {
    return All(loot, [&](const LootInstance& instance) {
        return Any(catalogue, [&](const T* data) { return data->id == instance.id; });
    });
}

SceneName SceneToResume() {
    // Tested first, so that an unfinished introduction or tutorial leads to the new game scene
    // even when OnAdventure is true.
    if (!CardAdventureState::IntroComplete() || !CardAdventureState::TutorialComplete()) return SceneName::NewGame;
    return CardAdventureState::OnAdventure() ? SceneName::Adventure : SceneName::Camp;
}

}  // namespace

// Defined here because the header only declares StartingCard, and a vector of it needs the full
// type to be destroyed.
CardAdventureGameData::CardAdventureGameData() = default;
CardAdventureGameData::~CardAdventureGameData() = default;

void CardAdventureGameData::Fields(Archive& field) {
    GameData::Fields(field);
    field.Required("heroData", heroData);
    field("introCutsceneMilestone", introCutsceneMilestone);
    field("introCutsceneTemplate", introCutsceneTemplate);
    field.Required("regionData", regionData);
    field("startingRoute", startingRoute);
    field("startingCollectables", startingCollectables);
    field("startingCards", startingCards);
    field("startingItems", startingItems);
    field("startingResources", startingResources);
    field("startingRecipes", startingRecipes);
    field("startingWeapons", startingWeapons);
    field("tutorialLoot", tutorialLoot);
}

void CardAdventureGameData::Link() {
    boosterPacks = Catalogue<BoosterPackData>();
    cards = Catalogue<PlayerCardData>();
    quickDrawAbilities = Catalogue<QuickDrawAbility>();
    resources = Catalogue<ResourceLootData>();
    items = Catalogue<ItemLootData>();
    recipes = Catalogue<RecipeLootData>();
    quests = Catalogue<QuestData>();
    regions = Catalogue<RegionData>();
    omens = Catalogue<OmenData>();
    skins = Catalogue<SkinData>();
    collections = Catalogue<CollectionData>();
    hubs = Catalogue<HubData>();
}

void CardAdventureGameData::Check() const {
    for (int place = 0; place < Count(collections); ++place) {
        // The catalogue is sorted, so an id must equal its index: 0, 1, 2 pass, while 0, 2, 3 fail
        // at place 1.
        Require(collections[place]->id == place, "the ids of the collections must run from 0 without a gap");
    }
    for (const CollectableLootData* collectable : Catalogue<CollectableLootData>()) {
        const auto listsIt = [&](const CollectionData* each) { return Contains(each->collectables, collectable); };
        // Counts collections, so a collectable that none lists gives 0 and one that two list gives
        // 2; both fail.
        Require(CountIf(collections, listsIt) == 1, collectable->name + " must be in exactly one collection");
    }
    Require(AllListed(startingResources, resources), "a starting resource has an id that no resource has");
    Require(AllListed(startingItems, items), "a starting item has an id that no item has");
    const BattleContent battle{cards, Catalogue<EnemyCardData>(), quickDrawAbilities, recipes};
    const std::vector<std::string> broken = battle.BrokenRules();
    // Joins the broken rules into one message, so that a single load reports them together.
    Require(broken.empty(), Strings::Join(broken, "; "));
}

void CardAdventureGameData::StartGame() const {
    StartGame(true);
}

void CardAdventureGameData::StartGame(bool requireCurriculumLoaded) const {
    AudioEvents::FireFadeOutMusic(0.25f, 0, false);
    // Comes before SceneToResume, whose answer is read from the adventure's state.
    App::save->games->InitializeCardAdventure(this);
    App::StartFadeToScene(SceneToResume(), requireCurriculumLoaded);
}

}  // namespace Tessal
