/*
 * Presents quick-draw abilities as panels and lets the player choose one that is unlocked. An
 * ability counts as unlocked once the recipe that carries it has been crafted. A tap on a
 * selectable panel in the list stores its id in the deck and fires OnQuickDrawSelect, on which the
 * panels work out their state again. The same panel class serves as the deck builder's equipped
 * slot, where its handler opens the list.
 */
#include "game/battle/collection/QuickDrawContainer.h"

#include <fmt/core.h>

#include "base/Lists.h"
#include "base/Sort.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"

namespace Tessal {

TESSAL_COMPONENT(QuickDrawContainer);
TESSAL_COMPONENT(QuickDrawSelectScreen);

namespace {

/// No battle is expected to outlast a longer one.
constexpr int LongestCountedCooldown = 14;

// A cooldown of 1 gives "Every turn", 3 gives "Every 3 turns", 14 still gives "Every 14 turns",
// and 15 gives "Once per battle".
std::string DescribeCooldown(int turns) {
    if (turns > LongestCountedCooldown) return "Once per battle";
    return turns == 1 ? "Every turn" : fmt::format("Every {} turns", turns);
}

}  // namespace

void QuickDrawContainer::OnCreate() {
    button.OnTap(this, &QuickDrawContainer::OnClick);
}

void QuickDrawContainer::OnEnable() {
    Subscribe(CampEvents::OnQuickDrawSelect, &QuickDrawContainer::SetView);
}

// Neither the ability nor its card may be null. SetView runs last because it depends on the
// ability and view type stored above.
void QuickDrawContainer::Initialize(const QuickDrawAbility* ability, ViewType type, Handler handler) {
    quickDraw = ability;
    viewType = type;
    onClick = std::move(handler);

    const PlayerCardData& card = *ability->card;
    cardIcon.SetSprite(card.icon);
    self.Set("skyColor", card.color);
    self.Set("iconColor", card.iconColor);
    cardTitleText.SetText(card.cardName);
    cardDescriptionText.SetText(card.cardEffects.GetCardDescription(". ", App::AdventurerLevel()));
    cooldownText.SetText(DescribeCooldown(ability->cooldown));
    SetView();
}

const RecipeLootData* QuickDrawContainer::QuickDrawRecipe(int id) {
    return FirstOrNull(App::assets->StoryData()->recipes, [id](const RecipeLootData* recipe) {
        return recipe->HasQuickDrawAbility() && recipe->quickDrawAbility->id == id;
    });
}

bool QuickDrawContainer::IsQuickDrawUnlocked(int id) {
    const RecipeLootData* recipe = QuickDrawRecipe(id);
    return recipe && recipe->IsCrafted();
}

void QuickDrawContainer::OnClick() {
    // The handler is optional, and calling an empty std::function would throw.
    if (clickable && onClick) onClick(*this);
}

void QuickDrawContainer::SetView() {
    // The selection event can reach a panel that has not been given an ability.
    if (!quickDraw) return;
    if (viewType == ViewType::List) return SetListView();
    // An equipped panel takes taps and shows its top bar; a view-only one does neither.
    clickable = viewType == ViewType::Equipped;
    topBarContainer.SetActive(clickable);
    topBarButton.SetActive(true);
    topBarText.SetText("Quick Draw Ability");
}

// A list panel is in one of three states: locked, equipped with a check mark, or free to choose.
// Only the last accepts a tap, so choosing the equipped ability again does nothing.
void QuickDrawContainer::SetListView() {
    const RecipeLootData* recipe = QuickDrawRecipe(quickDraw->id);
    const bool unlocked = recipe && recipe->IsCrafted();
    const bool equipped = unlocked && App::CurCardAdventure()->cardLibrary->deck->quickDrawId == quickDraw->id;
    clickable = unlocked && !equipped;
    self.Set("locked", !unlocked);
    checkIcon.SetActive(equipped);
    topBarContainer.SetActive(!unlocked);
    topBarButton.SetActive(false);
    // An ability that no recipe carries has no item to name, so it just reads "Locked".
    topBarText.SetText(recipe ? "Unlocks after crafting " + recipe->reward->ItemName() : "Locked");
}

void QuickDrawSelectScreen::OnCreate() {
    closeButton.OnTap(this, [this] { Destroy(); });
}

void QuickDrawSelectScreen::Initialize() {
    // A copy, so that sorting leaves the game data's own order alone.
    std::vector<const QuickDrawAbility*> abilities = App::assets->CurGame()->quickDrawAbilities;
    // False sorts before true, so unlocked abilities lead, each group by id: unlocked 5, locked 2
    // and unlocked 3 come out as 3, 5, 2.
    StableSortBy(abilities,
                 [](const QuickDrawAbility* ability) { return std::pair(!ability->IsUnlocked(), ability->id); });
    for (const QuickDrawAbility* ability : abilities) {
        Instantiate<QuickDrawContainer>(quickDrawList)
            ->Initialize(ability, QuickDrawContainer::ViewType::List, SelectQuickDraw);
    }
}

void QuickDrawSelectScreen::SelectQuickDraw(QuickDrawContainer& panel) {
    // The id must be stored before the event fires, because the panels compare themselves with the
    // deck's id when they redraw.
    App::CurCardAdventure()->cardLibrary->SetQuickDrawId(panel.quickDraw->id);
    CampEvents::FireQuickDrawSelect();
    AudioEvents::FirePlayNextSfx();
}

}  // namespace Tessal
