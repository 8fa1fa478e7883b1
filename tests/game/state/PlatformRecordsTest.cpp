/*
 * Checks the records that belong to the account: season pass, challenges, referrals and training.
 * Several tests set a network fault on the backend to delay, lose or cut a reply, then compare
 * what the server has recorded with what the player holds. Configuration is set before the step
 * that reads it, either the fixture's setup or a move to a new device. Where a date matters, the
 * test sets or advances the wall clock itself.
 */
#include "game/champions/record/ChampionsSaveData.h"
#include "game/platform/challenges/ChallengeData.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/RankBadge.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The tiers are configured before the base SetUp so that the game starts with them. The starting
// gold is removed, so Gold() counts rewards alone. Level 3 reaches the first two tiers but not the
// one at level 9, whose 5000 gold would show at once if it were granted too early.
class SeasonPass : public StoryTest {
protected:
    void SetUp() override {
        SetConfig("level_rewards", R"({"tiers": [
            {"id": 7, "level": 2, "freeReward": "gold:100", "premiumReward": "gold:20"},
            {"level": 3, "freeReward": "ludo:30", "premiumReward": "gold:3"},
            {"level": 9, "freeReward": "gold:5000", "premiumReward": "headgear:0"}]})");
        StoryTest::SetUp();
        Story().inventory->RemoveGold(Gold());
        PreparedAccount::ReachLevel(3);
    }
    static StarPassSaveData& Pass() { return *App::save->starPass; }
    static int Gold() { return Story().inventory->GetNumGold(); }
};

// Gold is 100 + 20 + 3 = 123, free and premium rewards together, and the 30 ludos come on top of
// the 5 a new account has. The second load must add nothing.
TEST_F(SeasonPass, ALoadGrantsWhatIsReachedOnce) {
    for (int loads = 0; loads < 2; ++loads) {
        Store();
        Load();
        EXPECT_EQ(Gold(), 123);
        EXPECT_EQ(App::save->inventory->ludos, 35);
    }
    // Tiers are identified by their position in the list: the configured id 7 is ignored and the
    // reached tiers are 0 and 1.
    EXPECT_THAT(Pass().freeRewardsReceived, ElementsAre(0, 1));
    EXPECT_EQ(Pass().CurTier()->level, 9);
    EXPECT_EQ(Pass().PrevTier()->id, 1);
}

// Both replies are held back for 2 seconds, so after 1 second the server has already recorded the
// rewards but the player has no gold. The reload in between sees them as received and must neither
// pay them nor make the pending replies skip them.
TEST_F(SeasonPass, OverlappingSyncsAndAnEarlyReloadPayTheGoldOnce) {
    *fault = {.replyDelay = 2s, .route = "/v1/functions/"};
    const Task<> first = Pass().SyncLevelRewards();
    const Task<> second = Pass().SyncLevelRewards();
    RunSeconds(1);
    Await(Pass().LoadPlayersData());
    ASSERT_FALSE(Pass().HasUnreceivedRewards());
    ASSERT_EQ(Gold(), 0);

    Await(WhenAll({first, second}));
    EXPECT_EQ(Gold(), 123);
}

// The server handles the call but its reply never arrives. Reading the lists again does not pay
// the gold; only another sync does, although the rewards already count as received.
TEST_F(SeasonPass, TheGoldOfALostReplyComesWithTheNextSync) {
    *fault = {.effect = NetworkFault::LoseReply, .route = "/v1/functions/", .times = 1};
    Await(Pass().SyncLevelRewards());
    Await(Pass().LoadPlayersData());
    EXPECT_EQ(Gold(), 0);
    errors.Take();

    Await(Pass().SyncLevelRewards());
    EXPECT_EQ(Gold(), 123);
}

TEST_F(SeasonPass, ListsThatWereNotReadAreNotTakenForEmpty) {
    Await(Pass().SyncLevelRewards());
    Store();
    MoveToNewDevice();
    // The lists are the fifth document that a load reads.
    *fault = {.effect = NetworkFault::Cut, .route = "/v1/documents/get", .after = 4, .times = 1};
    // With four requests let through, the fifth is cut. If the unread lists passed for empty ones,
    // both tiers would be granted again and the gold would exceed 123.
    Load();
    EXPECT_EQ(errors.Take().size(), 1);
    EXPECT_EQ(Gold(), 123);
}

using Challenges = StoryTest;

TEST_F(Challenges, RanksFollowTheConfiguredThresholds) {
    SetConfig("stars_to_advance_ranks", "10,20,30,40,50");
    MoveToNewDevice();
    const ChallengeManager& ranks = *App::challengeManager;
    for (const auto& [stars, name] :
         {std::pair{9, "Bronze I"}, {10, "Bronze II"}, {40, "Silver I"}, {99999, "Legend"}}) {
        EXPECT_EQ(ranks.GetRank(stars)->RankName(), name);
    }
    EXPECT_FLOAT_EQ(ranks.GetRankPercentComplete(ranks.GetRank(14), 14), 0.4f);
    EXPECT_FALSE(ranks.GetRank(99999)->Advanceable());

    UserSaveData player;
    // The keys are rank ids and the values are counts. Ranks 0 and 3 share the first tier, giving
    // 1 + 2 = 3, rank 16 falls in the fifth, and 99 matches no rank and is left out.
    player.rankings = {{"0", 1}, {"3", 2}, {"16", 1}, {"99", 5}};
    EXPECT_EQ(player.Badges(), (std::map<const ChallengeTierData*, int>{{&ranks.tiers[0], 3}, {&ranks.tiers[4], 1}}));
}

// The 2 stars of the last second count for the challenge. One second later it is the 26th, so the
// next 3 raise only the total.
TEST_F(Challenges, StarsCountUntilTheTwentyFifthEndsInUtc) {
    UserSaveData& user = *App::save->user;
    WallClock::Set(DateTime(DateTime::Zone::Utc, 2026, 3, 25, 23, 59, 59));
    user.SaveNewStarsLocally(2);
    WallClock::Advance(TimeSpan::FromSeconds(1));
    user.SaveNewStarsLocally(3);
    EXPECT_EQ(user.stars, 5);
    EXPECT_EQ(user.StarsInChallenge("2026-03"), 2);
}

// The result is put straight into the player's records, and the server's leaderboard turns its 15
// correct answers into 3 stars.
TEST_F(Challenges, TheLeaderboardIsReadFromTheServersText) {
    Document("/education/flash_cards").Collection("results").Add({{"correct", 15}});
    Await(App::challengeManager->LoadChallengeData());
    const ChallengeData& board = *App::challengeManager->challengeData;
    ASSERT_EQ(board.leaderboard.size(), 1);
    EXPECT_EQ(board.leaderboard[0].userId, App::UserId());
    EXPECT_EQ(board.leaderboard[0].stars, 3);
    EXPECT_EQ(board.MinutesUntilRefresh(), 5);
}

TEST_F(Challenges, TheRankUpBadgesChangePlaces) {
    const auto show = [](int rankId, float opacity, float scale) {
        const auto badge = Instantiate<RankBadge>(App::OverlayParent());
        badge->self.SetScreenPosition({540, 960});
        badge->Initialize(App::challengeManager->GetRankById(rankId), opacity, scale);
        return badge;
    };
    // Both badges start at opacity 0 in the same place, and all their animations are requested
    // before a frame runs. The old one must show alone at first and the new one alone at the end,
    // settled from scale 2 to exactly 1.
    const auto before = show(3, 0, 1);
    const auto after = show(4, 0, 2);
    before->FadeIn(0, 5);
    before->FadeOut(0.5f, 1);
    after->SlamIn(0.5f, 2);
    after->StartShine(2.5f);

    RunFrames();
    EXPECT_TRUE(Shows("Bronze IV") && !Shows("Silver I"));
    RunSeconds(3);
    EXPECT_TRUE(!Shows("Bronze IV") && Shows("Silver I"));
    EXPECT_EQ(after->self.Scale().x, 1);
}

using Referrals = StoryTest;

// Two accounts take turns in one game. The first provides the code and logs out, the second
// registers with it and levels up, and the first signs in again to find the referral.
TEST_F(Referrals, AFriendCountsOnReachingLevelFive) {
    Await(App::save->referrals->LoadState());
    const std::string code = App::save->referrals->state.referralCode;
    EXPECT_EQ(App::save->referrals->NumUnclaimedReferrals(), 0);
    App::save->SaveAndLogout();

    Await(PreparedAccount::Register("bob@example.com"));
    PreparedAccount::BeginStory();
    Store();
    const Json referrer =
        Await(App::functions->Call("referrals-setReferredBy", {{"referralCode", code}, {"level", 1}}));
    App::save->user->SetReferred(referrer.get<std::string>());
    // Level 5 begins at 16 experience, so 15 must not validate the referral and one more point
    // must.
    Story().hero->AddExp(15);
    EXPECT_FALSE(App::save->user->referralValidated);
    Story().hero->AddExp(1);
    RunSeconds(1);
    App::save->SaveAndLogout();

    Await(cloud->auth.SignIn(Email, PreparedAccount::Password));
    Load();
    // The referral state may arrive after Load has returned, so the test waits for its flag before
    // counting.
    RunUntil([] { return App::save->referrals->loaded; });
    EXPECT_EQ(App::save->referrals->NumUnclaimedReferrals(), 1);
}

using Training = StoryTest;

// Steps are 50 up to 100, 20 up to 200 and 10 up to 300. That takes 2 + 5 + 10 = 17 answers, and
// the 18th shows that the value stays at 300.
TEST_F(Training, TheMultiplierSlowsAsItRisesAndTheDaysCountStartsAgain) {
    ChampionsSaveData& record = *App::save->champions;
    std::vector<int> progress;
    for (int answer = 0; answer < 18; ++answer) {
        record.RecordTrainingAnswer(true);
        progress.push_back(record.trainingData->multiplierProgress);
    }
    EXPECT_THAT(progress,
                ElementsAre(50, 100, 120, 140, 160, 180, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 300));
    Await(record.trainingData->ProcessLoot(true));
    EXPECT_EQ(record.trainingData->nextLoot, "ludo:20");

    // After a wrong answer and a new day, only the best streak of 18 survives the reload, and the
    // practice date moves on.
    record.RecordTrainingAnswer(false);
    WallClock::Advance(TimeSpan::FromDays(1));
    Await(record.LoadData());
    EXPECT_EQ(DumpJson(record.trainingData->GetSaveState()),
              R"({"curTrainingStreak":0,"bestTrainingStreak":18,"multiplierProgress":0,"correctAnswersSinceAd":0,)"
              R"("practiceDate":"2026-03-11"})");
}

}  // namespace
}  // namespace Tessal
