/*
 * Turns rewards and discoveries into banner pages. Every Add method ends in Queue, which builds
 * the page, initialises it and stores it with its intro sound. Since the pages' Initialize methods
 * run there, what they change in the game's state has changed by the time an Add method returns.
 * The order of the calls is the order in which the player sees the pages.
 */
#include "base/Lists.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/banner/DiscoveryPages.h"
#include "game/adventure/banner/GearPages.h"
#include "game/adventure/banner/LootPages.h"
#include "game/adventure/banner/ProgressPages.h"
#include "game/adventure/world/OmenData.h"
#include "game/core/App.h"
#include "game/platform/starpass/StarPassLevelUpContent.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

// Null when the loot is of another kind, or has no data.
template <class Kind>
const Kind* DataAs(const LootInstance& loot) {
    return dynamic_cast<const Kind*>(loot.lootData);
}

}  // namespace

template <class Page, class... Args>
void BannerScreen::Queue(IntroSoundType introSound, const Args&... args) {
    // LearnedStuffContent alone goes under the tall parent.
    const Ref<Page> page =
        Instantiate<Page>(std::is_same_v<Page, LearnedStuffContent> ? tallContentParent : contentParent);
    // Called on the concrete page type, because each page has its own parameters and the base's
    // Initialize is neither virtual nor public.
    page->Initialize(args...);
    contentList.push_back(page);
    // Page and sound are added together, so both lists keep the same length.
    SetIntroSound(introSound);
}

void BannerScreen::QueueRecipes(const std::vector<LootInstance>& loot, bool unlessKnown) {
    for (const LootInstance& instance : loot) {
        const auto* recipe = DataAs<RecipeLootData>(instance);
        // With unlessKnown, a recipe that the inventory already holds gets no page.
        if (!recipe || (unlessKnown && App::CurCardAdventure()->inventory->HasLoot(recipe))) continue;
        Queue<GotRecipeContent>(IntroSoundType::Generic, recipe);
    }
}

void BannerScreen::AddGotItemContent(const std::vector<LootInstance>& loot, bool isMainBannerContent,
                                     bool addToInventory) {
    // Recipes and collectables get pages of their own. Two plain items, a new recipe, a known
    // recipe and a collectable make three pages: one for both plain items, one for the new recipe,
    // one for the collectable.
    const std::vector<LootInstance> plain = Where(loot, [](const LootInstance& instance) {
        return !DataAs<RecipeLootData>(instance) && !DataAs<CollectableLootData>(instance);
    });
    // Affects the plain page alone: loot of nothing but recipes and collectables plays generic
    // sounds even as the main content.
    const IntroSoundType intro = isMainBannerContent ? IntroSoundType::Victory : IntroSoundType::Generic;
    if (!plain.empty()) Queue<GotLootContent>(intro, plain, addToInventory);

    QueueRecipes(loot, true);
    for (const LootInstance& instance : loot) {
        if (const auto* collectable = DataAs<CollectableLootData>(instance)) {
            Queue<GotCollectableContent>(IntroSoundType::Generic, collectable);
        }
    }
}

void BannerScreen::AddGotExpContent(int expGained, const std::vector<LootInstance>& loot, const std::string& title,
                                    BannerType bannerType, IntroSoundType introSound) {
    // Read before the page is queued, since the comparison below looks for a level gained while
    // its Initialize runs. Going from 4 to 5 looks up the tier at 5, and no tier means no extra
    // page.
    const int levelBefore = App::AdventurerLevel();
    Queue<GainExpContent>(introSound, title, bannerType, expGained, loot, true);
    if (const int level = App::AdventurerLevel(); level > levelBefore) {
        if (const StarPassTierData* tier = App::save->starPass->GetTierAtLevel(level)) AddLevelRewardsContent(*tier);
    }
    // Every recipe gets a page here, even one that the inventory holds.
    QueueRecipes(loot, false);
}

// A defeat passes on the experience and loot too; just the title, ribbon and sound differ.
void BannerScreen::AddBattleExpContent(bool success, int expGained, const std::vector<LootInstance>& loot) {
    if (success) return AddGotExpContent(expGained, loot, "Victory", BannerType::Victory, IntroSoundType::Victory);
    AddGotExpContent(expGained, loot, "Defeat", BannerType::Defeat, IntroSoundType::Defeat);
}

void BannerScreen::AddRouteCompleteExpContent(int expGained) {
    // Without loot no recipe pages follow, but a tier page still can.
    AddGotExpContent(expGained, {}, "Route Complete", BannerType::Victory, IntroSoundType::BigVictory);
}

void BannerScreen::AddLevelRewardsContent(const StarPassTierData& rewardTier) {
    Queue<StarPassLevelUpContent>(IntroSoundType::Generic, rewardTier);
}

void BannerScreen::AddStoryModeCompleteContent() {
    Queue<StoryModeCompleteContent>(IntroSoundType::BigVictory);
}

void BannerScreen::AddLanguageProgressContent(int numCorrectAnswers,
                                              const std::vector<std::shared_ptr<FlashCardData>>& completedCards) {
    Queue<LearnedStuffContent>(IntroSoundType::Generic, numCorrectAnswers, completedCards);
}

void BannerScreen::AddCompletedCategoriesContent(
    const std::vector<std::shared_ptr<CategoryData>>& completedCategories) {
    Queue<CompletedCategoryContent>(IntroSoundType::Generic, completedCategories);
}

void BannerScreen::AddChallengeRankUpContent(const ChallengeRankData* oldRank, const ChallengeRankData* newRank) {
    Queue<RankUpContent>(IntroSoundType::Generic, oldRank, newRank);
}

void BannerScreen::AddGotCosmeticContent(const GearOption* cosmeticData) {
    Queue<GotCosmeticContent>(IntroSoundType::Victory, cosmeticData);
}

void BannerScreen::AddGotQuickDrawContent(const QuickDrawAbility* quickDraw) {
    Queue<GotQuickDrawContent>(IntroSoundType::Generic, quickDraw);
}

void BannerScreen::AddGotOmenContent(const OmenData* omenData) {
    // A bad omen has its own sound, and so doesn't use up a generic one. The page makes the same
    // choice for its ribbon.
    Queue<GotOmenContent>(omenData->goodOmen ? IntroSoundType::Generic : IntroSoundType::Bad, omenData);
}

void BannerScreen::AddFoundPathContent(const RouteData* routeData) {
    Queue<FoundPathContent>(IntroSoundType::Generic, routeData);
}

void BannerScreen::AddFoundHubContent(const HubData* hubData) {
    // Queuing this page already moves the player's current hub, before the page is seen.
    Queue<FoundHubContent>(IntroSoundType::Generic, hubData);
}

void BannerScreen::AddNewBoosterPackContent(const BoosterPackData* data) {
    Queue<BoosterPackUnlockedContent>(IntroSoundType::SpecialItem, data);
}

}  // namespace Tessal
