/*
 * Answers lookups of definitions by id. Initialize gathers the games and the language pairs;
 * nearly everything else hangs off the current game, which CurGame works out afresh on each call,
 * so one id can give another definition after a change of game. Searches run through the lists in
 * order and the first match wins. A miss gives null, whereas a current game that is not an
 * adventure makes Required throw.
 */
#include "game/core/assets/AssetManager.h"

#include <stdexcept>

#include "base/Definition.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Sort.h"
#include "base/Strings.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/OmenData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/CardData.h"
#include "game/camp/quests/QuestData.h"
#include "game/core/App.h"
#include "game/core/assets/LanguagePairToggle.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/SkinData.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

template <class T>
const T* FindById(const std::vector<const T*>& list, int id) {
    return FirstOrNull(list, [id](const T* definition) { return definition->id == id; });
}

// The message is a fmt format string for one int, so it has to be a constant with a placeholder
// that suits the id, such as "id: {}".
template <class T>
const T* FindOrLog(const std::vector<const T*>& list, int id, fmt::format_string<int&> missMessage) {
    const T* found = FindById(list, id);
    if (!found) Log::Error(missMessage, id);
    return found;
}

const GameData* FindGame(const std::vector<const GameData*>& games, GameTitle title) {
    return FirstOrNull(games, [title](const GameData* game) { return game->gameTitle == title; });
}

// Turns a null game into an exception at once, so that the lookups below can read its lists
// without a test of their own.
const CardAdventureGameData& Required(const CardAdventureGameData* game) {
    if (!game) throw std::logic_error("The current game is not an adventure");
    return *game;
}

}  // namespace

TESSAL_COMPONENT(AssetManager);

// The lists hold pointers to definitions, so Game::LoadDefinitions has to run before this.
void AssetManager::Initialize() {
    avatar = Definitions::Find<AvatarAssets>("avatar-assets");
    games = Definitions::All<GameData>();
    languagePairs = Definitions::All<LanguagePairToggle>();
}

const CardAdventureGameData* AssetManager::CurGame() const {
    // Loot is looked up while the first game record is still being read.
    if (!App::save || !App::save->games) return StoryData();
    // dynamic_cast passes null through, so a curGameId that matches no game and a game of another
    // class both end as null.
    return dynamic_cast<const CardAdventureGameData*>(
        FindGame(games, static_cast<GameTitle>(App::save->games->curGameId)));
}

// Needs only `games` and not the save, which is why CurGame can fall back on it early in the
// start-up.
const CardAdventureGameData* AssetManager::StoryData() const {
    return dynamic_cast<const CardAdventureGameData*>(FindGame(games, GameTitle::Ombervale));
}

const GameData* AssetManager::GetGame(GameTitle title) const {
    const GameData* game = FindGame(games, title);
    if (!game) Log::Error("Factory couldn't find game title: {}", EnumName(title));
    return game;
}

const LanguagePairData* AssetManager::GetLanguagePair(int id) const {
    for (const LanguagePairToggle* toggle : languagePairs) {
        if (toggle->Id() == id) return toggle->languagePairData;
    }
    Log::Error("Factory could not find language pair, id: {}", id);
    return nullptr;
}

std::vector<const LanguagePairData*> AssetManager::GetAllLanguagePairs() const {
    std::vector<const LanguagePairData*> pairs;
    for (const LanguagePairToggle* toggle : languagePairs) {
        if (toggle->active) pairs.push_back(toggle->languagePairData);
    }
    // The sort is stable: pairs whose names compare equal keep the order of their toggles.
    StableSortBy(pairs, &LanguagePairData::languageName,
                 [](std::string_view a, std::string_view b) { return Strings::Compare(a, b) < 0; });
    return pairs;
}

const PlayerCardData* AssetManager::GetCard(int id) const {
    return FindById(Required(CurGame()).cards, id);
}

// Ids have to be unique across all the collections of a game. If two collections each held an id
// 7, only the one in the earlier collection would ever be found.
const CollectableLootData* AssetManager::GetCollectable(int id) const {
    for (const CollectionData* collection : Required(CurGame()).collections) {
        if (const CollectableLootData* found = FindById(collection->collectables, id)) return found;
    }
    return nullptr;
}

const ResourceLootData* AssetManager::GetResource(int id) const {
    return FindOrLog(Required(CurGame()).resources, id, "Factory could not find resource, id: {}");
}

const ItemLootData* AssetManager::GetItem(int id) const {
    return FindOrLog(Required(CurGame()).items, id, "Factory could not find item, id: {}");
}

const RecipeLootData* AssetManager::GetRecipe(int id) const {
    return FindOrLog(Required(CurGame()).recipes, id, "Factory could not find recipe, id: {}");
}

const QuestData* AssetManager::GetQuest(int id) const {
    return FindOrLog(Required(CurGame()).quests, id, "Factory could not find quest, id: {}");
}

const OmenData* AssetManager::GetOmen(int id) const {
    return FindOrLog(Required(CurGame()).omens, id, "Factory couldn't find omen id: {}");
}

const SkinData* AssetManager::GetSkin(int id) const {
    return FindOrLog(Required(CurGame()).skins, id, "Factory couldn't find skin id: {}");
}

// Call it only while an adventure is the current game. CurCardAdventure is null otherwise, and it
// is dereferenced here before GetSkin can check the game.
const SkinData* AssetManager::GetCurrentSkin() const {
    return GetSkin(App::CurCardAdventure()->curSkinId);
}

// Nodes of every kind share one range of ids across the regions, and the three lookups below build
// on this one.
const RegionNodeData* AssetManager::GetRegionNode(int id) const {
    for (const RegionData* region : Required(CurGame()).regions) {
        if (const RegionNodeData* found = FindById(region->nodes, id)) return found;
    }
    Log::Error("Factory couldn't find region node id: {}", id);
    return nullptr;
}

// The cast sorts out the kind. The id of an invasion finds a node and then casts to null with
// nothing logged, while an id that no node has was already logged by GetRegionNode.
const RouteData* AssetManager::GetRoute(int id) const {
    return dynamic_cast<const RouteData*>(GetRegionNode(id));
}

const InvasionData* AssetManager::GetInvasion(int id) const {
    return dynamic_cast<const InvasionData*>(GetRegionNode(id));
}

const FrontierData* AssetManager::GetFrontier(int id) const {
    return dynamic_cast<const FrontierData*>(GetRegionNode(id));
}

}  // namespace Tessal
