/*
 * Plays the banner screen, which queues pages of rewards and news and shows them one after
 * another. Tests add content first, then call StartContent and tap through the pages. What the
 * content grants is checked in the story's saved state, separately from what is shown, because
 * loot is granted on being queued and not on being seen. The banner reference turns false once the
 * screen has closed, which is how a test knows that the pages have run out.
 */
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/banner/LootPages.h"
#include "game/adventure/world/HubData.h"
#include "game/core/events/CommonEvents.h"
#include "game/platform/games/GameData.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

// Points to the shared definition rather than a copy, so the pointer can be used to look the loot
// up in the inventory.
LootInstance Loot(std::string_view name, int quantity = 1) {
    return {&Definitions::Get<LootData>(name), quantity};
}

class BannerTest : public StoryTest {
protected:
    static Ref<BannerScreen> Open(bool silent = false) { return BannerScreen::Open(App::OverlayParent(), silent); }

    /// Steps through the pages as a player would, and counts them.
    int PlayThrough(const Ref<BannerScreen>& banner) {
        banner->StartContent();
        int pages = 0;
        // Each page gets 1.5 seconds before its tap, as an earlier one may not count. With two
        // pages the loop taps twice, finds the banner gone and returns 2. A page without the
        // button makes Tap throw, so the loop can't hang.
        for (RunSeconds(1.5); banner; RunSeconds(1.5), ++pages) Tap("Continue");
        return pages;
    }
};

TEST_F(BannerTest, LootIsGrantedWhenQueuedAndShownOnceForEachKind) {
    const int keys = Story().inventory->GetNumSkeletonKeys();
    const int gold = Story().inventory->GetNumGold();
    const Ref<BannerScreen> banner = Open();
    // The two lots of gold add up to 2 + 3 = 5 and share one entry, shown as ×5. The inventory has
    // them before StartContent is called.
    banner->AddGotItemContent({Loot("gold", 2), Loot("skeleton-key"), Loot("gold", 3)}, true, true);
    EXPECT_EQ(Story().inventory->GetNumGold(), gold + 5);
    EXPECT_EQ(Story().inventory->GetNumSkeletonKeys(), keys + 1);

    banner->StartContent();
    RunSeconds(1);
    Tap("Continue");  // Too early to count.
    RunSeconds(1);
    EXPECT_TRUE(Shows("×5"));
    EXPECT_TRUE(Shows(Loot("skeleton-key").lootData->lootName));
    // A single item is shown without a count.
    EXPECT_FALSE(Shows("×1"));
}

TEST_F(BannerTest, AListIsBuiltAnEntryAFrame) {
    const Ref<BannerScreen> banner = Open();
    const auto entries = [&] { return banner->self.GetComponentsInChildren<GotLootItem>().size(); };
    banner->AddGotItemContent({Loot("gold", 2), Loot("skeleton-key")}, true, true);
    // Queuing builds nothing by itself; the first entry comes with the next frame, and the second
    // by the time the page is up.
    EXPECT_EQ(entries(), 0U);
    RunFrames(1);
    EXPECT_EQ(entries(), 1U);

    banner->StartContent();
    RunSeconds(1.5);
    EXPECT_EQ(entries(), 2U);
}

TEST_F(BannerTest, LootGoesToTheStoryWhileAnotherGameIsCurrent) {
    const int gold = Story().inventory->GetNumGold();
    // Another game is made current before the loot is queued, so a grant that followed the current
    // game would miss the story's inventory.
    App::save->games->curGameId = static_cast<int>(GameTitle::ChampionsOfOmbervale);
    Open()->AddGotItemContent({Loot("gold", 7)}, true, true);
    EXPECT_EQ(Story().inventory->GetNumGold(), gold + 7);
}

TEST_F(BannerTest, OnlyNewRecipesGetAPage) {
    const Ref<BannerScreen> banner = Open();
    banner->AddGotItemContent({Loot("recipe-blade-of-grass"), Loot("recipe-timber-wolf"), Loot("recipe-timber-wolf")},
                              true, true);
    // Three recipes make one page: blade-of-grass brings none, and the two copies of timber-wolf
    // share theirs.
    EXPECT_EQ(PlayThrough(banner), 1);
    EXPECT_TRUE(Story().inventory->HasLoot(Loot("recipe-timber-wolf").lootData));
}

TEST_F(BannerTest, AVictoryWithARecipeShowsItsPageAndHoldsItOnce) {
    const LootInstance recipe = Loot("recipe-timber-wolf");
    const Ref<BannerScreen> banner = Open();
    banner->AddBattleExpContent(true, 0, {recipe});
    // One page is for the experience and one for the recipe.
    EXPECT_EQ(PlayThrough(banner), 2);
    const auto& recipes = Story().inventory->recipes;
    const auto held = std::ranges::find(recipes, recipe.id, &LootInstance::id);
    // Stops the test here if the recipe is missing, since the next line reads through the
    // iterator.
    ASSERT_NE(held, recipes.end());
    EXPECT_EQ(held->quantity, 1);
}

TEST_F(BannerTest, AFoundHubAndANewPackEachGetAPageAndTheHubBecomesTheCurrentOne) {
    const HubData* hub = App::assets->CurGame()->hubs.back();
    const BoosterPackData* pack = Definitions::All<BoosterPackData>().back();
    // The hub must start out unfound, or the checks below would prove nothing.
    ASSERT_FALSE(Story().milestones->IsHubFound(hub->id));
    const Ref<BannerScreen> banner = Open();
    banner->AddFoundHubContent(hub);
    banner->AddNewBoosterPackContent(pack);

    banner->StartContent();
    RunSeconds(1.5);
    EXPECT_TRUE(Shows(hub->GetName()));
    // The hub is already found and current while its page is still up, before the tap that leaves
    // it.
    EXPECT_TRUE(Story().milestones->IsHubFound(hub->id));
    EXPECT_EQ(Story().curHubId, hub->id);
    Tap("Continue");
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("New Booster Pack"));
    EXPECT_TRUE(Shows(pack->GetName()));
    Tap("Continue");
    RunSeconds(1.5);
    EXPECT_FALSE(banner);
}

TEST_F(BannerTest, ReachingATiersLevelAddsItsPageAndPaysIt) {
    const StarPassTierData& tier = App::save->starPass->passData.tiers.at(0);
    const Ref<BannerScreen> banner = Open();
    // The experience given is the square of one less than the tier's level: for a tier at level 5
    // it would be 4 × 4 = 16, expected to bring the hero to exactly level 5.
    banner->AddRouteCompleteExpContent((tier.level - 1) * (tier.level - 1));
    EXPECT_EQ(Story().hero->Level(), tier.level);
    // The tier's reward adds a second page to the one for the experience.
    EXPECT_EQ(PlayThrough(banner), 2);
    EXPECT_TRUE(App::save->starPass->FreeTierRewardReceived(tier.id));
}

TEST_F(BannerTest, ClosingAnnouncesTheEndOrStartsTheCutscene) {
    std::string heard;
    // The handlers write to heard, which is declared before them and so outlives them.
    const Subscription subscriptions[] = {
        CommonEvents::OnBannerScreenEnd.Subscribe([&] { heard += "end "; }),
        CommonEvents::OnCheckForNewDialogue.Subscribe([&] { heard += "dialogue "; }),
        CommonEvents::OnCutsceneStart.Subscribe([&](const std::string& name) { heard += name; }),
    };
    // Each case holds silent, the cutscene and what should be heard. A silent banner leaves out
    // only "end", while a cutscene takes the place of both announcements.
    const std::tuple<bool, std::string, std::string> cases[] = {
        {false, "", "end dialogue "}, {true, "", "dialogue "}, {false, "Rescue", "Rescue"}};
    for (const auto& [silent, cutscene, expected] : cases) {
        // Cleared for each case, as the same handlers listen throughout.
        heard.clear();
        const Ref<BannerScreen> banner = Open(silent);
        banner->AddStoryModeCompleteContent();
        banner->AddCutscene(cutscene);
        PlayThrough(banner);
        EXPECT_EQ(heard, expected);
    }
}

}  // namespace
}  // namespace Tessal
