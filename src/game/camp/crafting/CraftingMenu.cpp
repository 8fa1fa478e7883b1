/*
 * Fills the crafting bench with a card for each recipe still to be crafted, and shows what
 * crafting one brought. CraftingMenu sets the title and has CraftView build the list; it also
 * opens a card preview whenever one is asked for by event. The cards do the crafting themselves
 * and then raise OnCraftingStart, which CraftView answers with a banner. The views therefore meet
 * through events, not direct calls.
 */
#include "game/camp/crafting/CraftingMenu.h"

#include <algorithm>

#include "game/adventure/banner/BannerScreen.h"
#include "game/battle/cards/BaseCardView.h"
#include "game/battle/cards/CardData.h"
#include "game/camp/crafting/RecipeCard.h"
#include "game/camp/home/CampMenuBase.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/devtools/DebugTool.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

constexpr float PreviewFadeSeconds = 0.25f;

}  // namespace

TESSAL_COMPONENT(WeaponAbilityPreview);
TESSAL_COMPONENT(CraftView);
TESSAL_COMPONENT(CraftingMenu);

void WeaponAbilityPreview::OnCreate() {
    closeButton.OnTap(this, &WeaponAbilityPreview::CloseCardPreview);
}

void WeaponAbilityPreview::Initialize(const PlayerCardData* cardData) {
    cg.SetAlpha(0);
    cardView->Initialize(cardData);
    AudioEvents::FirePlayOpenSfx();
    // The card is set up while fully transparent, and the fade begins three frames later.
    DelayFrames(3, [this] { cg.FadeTo(1, PreviewFadeSeconds); });
}

void WeaponAbilityPreview::CloseCardPreview() {
    AudioEvents::FirePlayCloseSfx();
    cg.FadeTo(0, PreviewFadeSeconds);
    // Just longer than the fade of 0.25 s, so the preview is gone from sight before it is
    // destroyed.
    Destroy(0.26f);
}

void CraftView::OnCreate() {
    Subscribe(CampEvents::OnCraftingStart, &CraftView::OnCraftingStart);
    Subscribe(CommonEvents::OnStartAutoScroll, &CraftView::ScrollToEnd);
}

void CraftView::PopulateRecipes() {
    const Inventory& inventory = *App::CurCardAdventure()->inventory;
    // A copy, because the next steps remove and reorder entries and the game data's own list must
    // stay as it is.
    std::vector<const RecipeLootData*> recipes = App::assets->CurGame()->recipes;
    std::erase_if(recipes, std::mem_fn(&RecipeLootData::IsCrafted));
    // False sorts before true, so recipes the player has come first, and the id orders each group.
    // Owned 7, missing 3 and owned 5 become 5, 7, 3.
    std::ranges::sort(recipes, {},
                      [&](const RecipeLootData* recipe) { return std::pair(!inventory.HasLoot(recipe), recipe->id); });

    for (const RecipeLootData* recipe : recipes) Instantiate<RecipeCard>(recipeListParent)->Initialize(recipe, false);
    allCraftedText.SetActive(recipes.empty());
}

// RecipeCard raises this after it has added the reward and removed the materials, so neither is
// done here.
void CraftView::OnCraftingStart(const Ref<RecipeCard>& recipe) {
    const RecipeLootData& data = *recipe->recipeData;
    const Ref<BannerScreen> banner = BannerScreen::Open(bannerMenuParent);
    banner->AddGotCosmeticContent(data.reward);
    if (data.HasQuickDrawAbility()) banner->AddGotQuickDrawContent(data.quickDrawAbility);
    banner->AddGotExpContent(data.ExpReward(), {}, "Got Exp", BannerScreen::BannerType::Victory,
                             BannerScreen::IntroSoundType::Generic);
    banner->StartContent();
    // The list is not rebuilt after crafting; hiding the card is what takes the crafted recipe out
    // of it.
    recipe->self.SetActive(false);
}

void CraftView::ScrollToEnd(float delay) {
    const DebugTool& tool = DebugTool::Instance;
    // Duration and easing are read from the debug tool at each call, so a change there applies to
    // the next scroll.
    scrollRect.ScrollTo(scrollRect.MaxScroll(), tool.autoScrollDuration).SetEase(tool.autoScrollEase).SetDelay(delay);
}

void CraftingMenu::OnCreate() {
    Subscribe(CampEvents::OnOpenCardPreview, &CraftingMenu::OpenCardPreview);
}

void CraftingMenu::Initialize() {
    GetComponent<CampMenuBase>()->Initialize("Crafting Bench");
    craftView->PopulateRecipes();
}

void CraftingMenu::OpenCardPreview(const PlayerCardData* cardData) {
    Instantiate<WeaponAbilityPreview>(cardPreviewParent)->Initialize(cardData);
}

}  // namespace Tessal
