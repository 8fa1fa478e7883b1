/*
 * Checks what a player earns and spends: challenge leaderboards and results, store purchases,
 * referral rewards and season pass tiles. Leaderboard tests feed made-up answers through the event
 * that announces challenge data, whereas store and referral tests make real calls to the test
 * cloud and bend them with a network fault. Most checks read the texts and controls on screen, and
 * the purchase and claim tests also compare the local inventory with what the server returns. Wall
 * clock, configuration and stars have to be set before the widget that reads them is made.
 */
#include <nlohmann/json.hpp>

#include "base/Lists.h"
#include "base/Strings.h"
#include "cloud/Cloud.h"
#include "cloud/CloudFunctions.h"
#include "cloud/transport/FaultyTransport.h"
#include "engine/Inspector.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/devtools/PreparedAccount.h"
#include "game/onboarding/accounts/TextField.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/challenges/ChallengeComplete.h"
#include "game/platform/challenges/ChallengeData.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/ChallengePage.h"
#include "game/platform/challenges/PlayerLeaderboard.h"
#include "game/platform/referrals/ReferralMenu.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/platform/starpass/StarPassReward.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/platform/store/StoreItemInstance.h"
#include "game/platform/store/StorePage.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The first control whose path ends so, or whose texts are exactly these.
const Inspector::Sighting& Control(std::string_view name) {
    // Each successful call overwrites this one object, so a returned reference is good only until
    // the next call. Read what you need from it at once.
    static Inspector::Sighting found;
    for (const auto& seen : Inspector::Look()) {
        if (seen.kind != Inspector::Sighting::Kind::Button) continue;
        // The text must match in full, so a tile is found by its name and price together, as in
        // "Paper Cut | 80". A path ending serves controls without a text of their own, such as
        // "backButton".
        if (seen.text == name || seen.path.ends_with(name)) return found = seen;
    }
    throw std::runtime_error("No control " + std::string(name));
}

// The rows keep the order of the given stars, which the callers pass from highest to lowest. No
// placement is filled in, so the places that the tests see are worked out by the leaderboard. The
// fourth player has an empty nickname.
std::shared_ptr<ChallengeData> Board(const std::vector<int>& stars, int minutesToExpiry) {
    auto board = std::make_shared<ChallengeData>();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        board->leaderboard.push_back({.userId = fmt::format("player{}", i),
                                      .nickname = i == 3 ? "" : fmt::format("Player {}", i),
                                      .stars = stars[i],
                                      .avatar = std::make_shared<AvatarSaveData>(Json::object())});
    }
    // Counted from the current clock, so a test that fixes the time must do so before it calls
    // this.
    board->expiry = (DateTime::UtcNow() + TimeSpan::FromMinutes(minutesToExpiry)).ToIso();
    return board;
}

class Leaderboard : public StoryTest {
protected:
    void SetUp() override {
        // Set before the base set-up, so that the value is there when the game starts.
        SetConfig("enable_leaderboard_highlights", "false");
        StoryTest::SetUp();
    }
    static Ref<PlayerLeaderboard> Open() {
        const auto board = Instantiate<PlayerLeaderboard>(App::OverlayParent());
        board->Initialize();
        return board;
    }
    static std::vector<int> Placements(const Ref<PlayerLeaderboard>& board) {
        std::vector<int> shown;
        for (const auto& row : board->self.GetComponentsInChildren<PlayerLeaderboardEntry>()) {
            // Placements are stored from zero, and the tests speak of places from one.
            shown.push_back(row->data.placement + 1);
        }
        return shown;
    }
    // The key is the challenge that is current at the moment of the call, so move the clock first.
    static void SetCurStars(int stars) { App::save->user->challengeStars[ChallengeManager::CurChallenge()] = stars; }
};

// A tie takes one place and leaves no gap after it. Two players with 40 are both second, the three
// with 30 are third, and the player with 10 is fourth, not seventh.
TEST_F(Leaderboard, EqualStarsShareAPlace) {
    const auto board = Open();
    PlatformEvents::FireChallengeDataLoaded(Board({50, 40, 40, 30, 30, 30, 10}, 5));
    RunFrames(2);
    EXPECT_THAT(Placements(board), ElementsAre(1, 2, 2, 3, 3, 3, 4));
    EXPECT_TRUE(Shows("Farmhand"));
}

class HighlightedLeaderboard : public Leaderboard {
protected:
    // Goes past the parent's set-up straight to the base one, which leaves the highlights setting
    // alone.
    void SetUp() override { StoryTest::SetUp(); }
};

// Both players with 50 stars share first place and are shown outside the ordinary rows. The rows
// still count them, so 40 is second and the two with 30 are third.
TEST_F(HighlightedLeaderboard, TheLeadersStandApartAndStillCount) {
    const auto board = Open();
    PlatformEvents::FireChallengeDataLoaded(Board({50, 50, 40, 30, 30}, 5));
    RunFrames(2);
    EXPECT_THAT(Placements(board), ElementsAre(2, 3, 3));
    EXPECT_TRUE(Shows("Player 0"));
    EXPECT_TRUE(Shows("Player 1"));
}

// Both answers arrive before a frame has run, so the rows of the first can't have been cleared by
// a later frame in between. Five rows must remain, not ten.
TEST_F(Leaderboard, ASecondAnswerReplacesTheRows) {
    const auto board = Open();
    PlatformEvents::FireChallengeDataLoaded(Board({9, 8, 7, 6, 5}, 5));
    PlatformEvents::FireChallengeDataLoaded(Board({9, 8, 7, 6, 5}, 5));
    RunFrames(2);
    EXPECT_EQ(Placements(board).size(), 5);
}

TEST_F(Leaderboard, TheStandingAndTheAgeOfTheList) {
    WallClock::Set(DateTime(DateTime::Zone::Utc, 2026, 3, 12, 10));
    struct Case {
        int curStars;
        int minutesToExpiry;
        const char* standing;
        const char* age;
    };
    // The last row has 20 stars and must be passed, not equalled: 12 stars lack 20 - 12 + 1 = 9,
    // and 20 stars still lack 1. At 35 the sum would be -14, so the text stays at 1. The age is
    // five minutes less the time to expiry: 3 left means 2 minutes ago, -3 means 8, and 7 would be
    // negative and reads as just now.
    const Case cases[] = {
        {12, 5, "You are 9 stars away from placing", "Last updated just now"},
        {19, 3, "You are 2 stars away from placing", "Last updated 2 minutes ago"},
        {20, 4, "You are 1 star away from placing", "Last updated 1 minute ago"},
        // An old list, from before the player passed its last row, and a phone clock that is behind.
        {35, 7, "You are 1 star away from placing", "Last updated just now"},
        {35, -3, "You are 1 star away from placing", "Last updated 8 minutes ago"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.standing);
        SetCurStars(test.curStars);
        const auto board = Open();
        PlatformEvents::FireChallengeDataLoaded(Board({40, 30, 30, 25, 20}, test.minutesToExpiry));
        RunFrames(2);
        EXPECT_TRUE(Shows(test.standing));
        EXPECT_TRUE(Shows(test.age));
        // The old board has to be gone before the next case, or its texts could satisfy the
        // checks.
        board->Destroy();
        RunFrames(1);
    }

    WallClock::Set(DateTime(DateTime::Zone::Utc, 2026, 3, 27, 10));
    SetCurStars(12);
    Open();
    auto board = Board({40, 30, 30, 25, 20}, 5);
    // The player now owns the third row, which ties with the second at 30 stars, so the shared
    // place 2 is shown. It comes from that row and not from the 12 stars in the save.
    board->leaderboard[2].userId = App::UserId();
    PlatformEvents::FireChallengeDataLoaded(board);
    RunFrames(2);
    EXPECT_TRUE(Shows("You're in position #2"));
}

// Four rows are one short of the least that is shown, so no row appears at all.
TEST_F(Leaderboard, FewerThanFiveRowsAreNotYetAList) {
    const auto board = Open();
    PlatformEvents::FireChallengeDataLoaded(Board({3, 2, 1, 1}, 5));
    RunFrames(2);
    EXPECT_TRUE(Shows("Not enough data yet"));
    EXPECT_TRUE(Placements(board).empty());
}

TEST_F(Leaderboard, ARowOpensItsPlayersCard) {
    Open();
    PlatformEvents::FireChallengeDataLoaded(Board({9, 8, 7, 6, 5}, 5));
    RunFrames(2);
    std::vector<std::string> opened;
    const auto listening =
        PlatformEvents::OnOpenPlayerCardWithId.Subscribe([&](const std::string& id) { opened.push_back(id); });
    // The search covers the whole scene because this test doesn't keep the board that it opened.
    // The row is picked by user id, not by its place.
    for (const auto& row : Scenes::Root().GetComponentsInChildren<PlayerLeaderboardEntry>()) {
        if (row->data.userId == "player2") Tap(row->self);
    }
    EXPECT_THAT(opened, ElementsAre("player2"));
}

TEST_F(Leaderboard, TheBannerCountsDownInUtc) {
    struct Case {
        DateTime now;
        const char* days;
        bool over;
    };
    // The cases all fit an end at midnight UTC between 25 and 26 April. From 9:00 on the 24th 39
    // hours remain, which is one whole day; at 22:30 on the 25th there are 90 minutes, which is
    // one whole hour; at 23:10 there are 50 minutes.
    const Case cases[] = {
        {DateTime(DateTime::Zone::Utc, 2026, 4, 24, 9), "1 Day Remaining", false},
        {DateTime(DateTime::Zone::Utc, 2026, 4, 25, 22, 30), "1 Hours Remaining", false},
        {DateTime(DateTime::Zone::Utc, 2026, 4, 25, 23, 10), "Less Than 1 Hour Remaining!", false},
        {DateTime(DateTime::Zone::Utc, 2026, 4, 26, 1), "Challenge Complete", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.days);
        WallClock::Set(test.now);
        const auto banner = Instantiate<ChallengeBanner>(App::OverlayParent());
        RunFrames(2);
        EXPECT_TRUE(Shows(test.days));
        EXPECT_TRUE(Shows("APRIL CHALLENGE"));
        // Comparing with the flag checks both ways: the line about the next challenge must show
        // after the end and must be absent before it.
        EXPECT_EQ(Shows("Next challenge begins in 5 days"), test.over);
        banner->Destroy();
        RunFrames(1);
    }
}

// With 14 stars the player stands between a rank completed at 12 and the next at 14 + 6 = 20. The
// list starts at the highest rank, so the first card is Legend and the last is Bronze I.
TEST_F(Leaderboard, AllRanksRunFromLegendDownWithThePlayersOwnInPlace) {
    SetCurStars(14);
    const auto menu = Instantiate<ChallengeRanksMenu>(App::OverlayParent());
    menu->Initialize();
    RunSeconds(1);
    const auto cards = menu->self.GetComponentsInChildren<ChallengeTierWidget>();
    ASSERT_EQ(cards.size(), 17);
    EXPECT_EQ(cards.front()->curRank->RankName(), "Legend");
    EXPECT_EQ(cards.back()->curRank->RankName(), "Bronze I");
    EXPECT_TRUE(Shows("Bronze III"));
    EXPECT_TRUE(Shows("6 more stars to advance"));
    EXPECT_TRUE(Shows("Completed at 12 stars"));
}

class ChallengeResult : public StoryTest {};

TEST_F(ChallengeResult, TheResultIsSeenOnceAndSaysWhatWasEarned) {
    UserSaveData& user = *App::save->user;
    user.challengeStars = {{"2026-02", 1}, {"2026-03", 40}};
    // On 3 March the February challenge is over and the March one is running, hence the line that
    // the next has already begun. On 27 March no challenge has followed yet, and 1 April is 5 days
    // off.
    WallClock::Set(DateTime(DateTime::Zone::Utc, 2026, 3, 3, 10));
    Instantiate<ChallengeComplete>(App::OverlayParent())->Initialize("2026-02");
    // The screen brings in its lines over time, so the checks wait until it has had several
    // seconds.
    RunSeconds(8);
    EXPECT_TRUE(Shows("1 star"));
    EXPECT_TRUE(Shows("5 questions"));
    EXPECT_TRUE(Shows("Bronze Badge"));
    EXPECT_TRUE(Shows("Now get going, the next challenge has already begun!"));
    EXPECT_THAT(user.completedChallenges, ElementsAre("2026-02"));

    WallClock::Set(DateTime(DateTime::Zone::Utc, 2026, 3, 27, 10));
    Instantiate<ChallengeComplete>(App::OverlayParent())->Initialize("2026-03");
    RunSeconds(8);
    EXPECT_TRUE(Shows("Silver Badge"));
    EXPECT_TRUE(Shows("The next challenge starts in only 5 days!"));
    // The second result is added after the first, and neither month is entered twice.
    EXPECT_THAT(user.completedChallenges, ElementsAre("2026-02", "2026-03"));
}

class StorePurchases : public StoryTest {
protected:
    void SetUp() override {
        // The prices are set against a balance of 75: one offer costs exactly that, one is 5 too
        // dear, and one is affordable. The headgear and the armour share item id 2, so a match by
        // id alone would confuse them. No item has id 9999.
        SetConfig("store_items", R"([{"typeId": 2, "itemId": 2, "cost": 75}, {"typeId": 2, "itemId": 9999, "cost": 10},
            {"typeId": 3, "itemId": 2, "cost": 40}, {"typeId": 4, "itemId": 8, "cost": 80}])");
        StoryTest::SetUp();
        // The season pass's first two tiers bring the 5 ludos of a new account to 75.
        PreparedAccount::ReachLevel(3);
        Await(App::save->starPass->SyncLevelRewards());
        // The prices only make sense with this balance, so a different one stops the test here.
        ASSERT_EQ(Inventory().ludos, 75);
    }
    static InventorySaveData& Inventory() { return *App::save->inventory; }
    static Ref<StorePage> OpenPage() {
        const auto page = Instantiate<StorePage>(App::OverlayParent());
        page->Initialize(false);
        return page;
    }
};

// Four offers are configured and three remain, both in the page's list and as tiles. The unknown
// one leaves no empty tile behind.
TEST_F(StorePurchases, AnUnknownOfferIsLeftOut) {
    const auto page = OpenPage();
    RunFrames(2);
    EXPECT_EQ(page->storeItems.size(), 3);
    EXPECT_EQ(page->self.GetComponentsInChildren<StoreSelection>().size(), 3);
}

TEST_F(StorePurchases, APurchaseIsMirroredOnceEvenWhenItsMenuIsGone) {
    const auto page = OpenPage();
    RunFrames(2);
    Tap("The Entertainer | 75");
    RunSeconds(0.5);
    const auto menu = Scenes::FindComponent<ConfirmStoreSelectionMenu>();
    ASSERT_TRUE(menu);
    *fault = {.replyDelay = 2s, .route = "/v1/functions/"};
    Tap("Buy");
    RunSeconds(0.5);
    // The reply is held back for two seconds and only half a second has passed, so menu and page
    // disappear while the purchase is still under way. The result has to reach the inventory
    // without them.
    menu->Destroy();
    page->Destroy();
    RunSeconds(3);
    EXPECT_EQ(Inventory().ludos, 0);
    EXPECT_THAT(Inventory().headgear, ElementsAre(0, 2));

    // Loading again fetches the server's own record. Equal values before and after show that the
    // cost was taken once and the item added once.
    Await(Inventory().LoadData());
    EXPECT_EQ(Inventory().ludos, 0);
    EXPECT_THAT(Inventory().headgear, ElementsAre(0, 2));
}

TEST_F(StorePurchases, ExactlyEnoughLudosBuyAndOnlyThatItemsTilesTurnOwned) {
    OpenPage();
    RunFrames(2);
    // The store page was opened before these subscriptions, so only the confirmation menus are
    // counted.
    int pagesOpen = 0;
    const auto opened = PlatformEvents::OnFullScreenPageOpened.Subscribe([&] { pagesOpen++; });
    const auto closed = PlatformEvents::OnFullScreenPageClosed.Subscribe([&] { pagesOpen--; });

    Tap("Paper Cut | 80");
    RunSeconds(0.5);
    EXPECT_EQ(pagesOpen, 1);
    // The price is 80 and the balance 75: the menu opens, but the purchase can't be made.
    EXPECT_FALSE(Control("Buy").interactable);
    Scenes::FindComponent<ConfirmStoreSelectionMenu>()->Close();
    RunFrames(2);

    std::vector<std::string> heard;
    const auto sounds = AudioEvents::OnPlayPlatformSfx.Subscribe([&](SfxType type, float) {
        // Other sounds, such as those of taps, are ignored, because only the order of the good
        // sound and the completion event matters.
        if (type == SfxType::Good) heard.emplace_back("good sound");
    });
    const auto bought = PlatformEvents::OnStorePurchaseComplete.Subscribe(
        [&](const std::shared_ptr<StoreItemInstance>&) { heard.emplace_back("purchase complete"); });
    Tap("The Entertainer | 75");
    RunSeconds(0.5);
    EXPECT_TRUE(Control("Buy").interactable);
    Tap("Buy");
    RunSeconds(3);
    EXPECT_THAT(heard, ElementsAre("good sound", "purchase complete"));
    // Back at zero after two menus, the first closed by the test and the second by the purchase
    // itself.
    EXPECT_EQ(pagesOpen, 0);
    EXPECT_FALSE(Scenes::FindComponent<ConfirmStoreSelectionMenu>());
    EXPECT_EQ(Inventory().ludos, 0);
    // The armour with the same id is another item.
    EXPECT_TRUE(Control(App::assets->avatar->GetArmor(2)->ItemName() + " | 40").interactable);
    EXPECT_FALSE(Control("The Entertainer | Owned").interactable);
}

TEST_F(StorePurchases, AFailedPurchaseChangesNothing) {
    OpenPage();
    RunFrames(2);
    Tap("The Entertainer | 75");
    RunSeconds(0.5);
    *fault = {.effect = NetworkFault::Fail, .route = "/v1/functions/"};
    Tap("Buy");
    RunSeconds(1);
    EXPECT_TRUE(Shows("The purchase didn't go through"));
    // Taking the errors also empties the list, so the expected failure isn't left over for later
    // checks.
    EXPECT_EQ(errors.Take().size(), 1);
    // The message stays up for a while before the menu closes itself, hence the longer wait.
    RunSeconds(4);
    EXPECT_FALSE(Scenes::FindComponent<ConfirmStoreSelectionMenu>());
    EXPECT_EQ(Inventory().ludos, 75);
    EXPECT_THAT(Inventory().headgear, ElementsAre(0));
    EXPECT_TRUE(Control("The Entertainer | 75").interactable);
}

// The server refuses gear that the account owns, so a tile must not offer it once the account has it by any way.
TEST_F(StorePurchases, APurchaseWhoseReplyWasLostShowsAsOwned) {
    OpenPage();
    RunFrames(2);
    Tap("The Entertainer | 75");
    RunSeconds(0.5);
    *fault = {.effect = NetworkFault::LoseReply, .route = "/v1/functions/", .times = 1};
    Tap("Buy");
    RunUntilShown("The purchase didn't go through");
    // Unlike a call that fails outright, this one was carried out by the server and only its
    // answer was lost. The error is expected and taken off the list.
    errors.Take();
    RunSeconds(5);
    EXPECT_FALSE(Scenes::FindComponent<ConfirmStoreSelectionMenu>());
    // No reply told the client of the cost, so a balance of 0 shows that the inventory was brought
    // up to date in another way after the failure.
    EXPECT_EQ(Inventory().ludos, 0);
    EXPECT_FALSE(Control("The Entertainer | Owned").interactable);
}

TEST_F(StorePurchases, GearGainedWhileTheTileWasHiddenShowsAsOwned) {
    const auto page = OpenPage();
    RunFrames(2);
    page->self.SetActive(false);
    // Buys the first offer, The Entertainer, without a menu and while its tile is inactive. The
    // tile must therefore look at the inventory again when it is shown.
    Await(StoreItemInstance::TryBuy(page->storeItems.front()));
    page->self.SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(Control("The Entertainer | Owned").interactable);
}

TEST_F(StorePurchases, GearGrantedElsewhereWhileTheMenuIsOpenCannotBeBought) {
    OpenPage();
    RunFrames(2);
    Tap("The Entertainer | 75");
    RunSeconds(0.5);
    ASSERT_TRUE(Control("Buy").interactable);
    // The balance stays at 75, enough for the price, so ownership of item 2 is the one reason left
    // for the button to go off.
    Inventory().InitializeFromState({{"ludos", 75}, {"weapons", {0}}, {"headgear", {0, 2}}, {"armor", {1}}});
    RunFrames(2);
    EXPECT_FALSE(Control("Buy").interactable);
    Scenes::FindComponent<ConfirmStoreSelectionMenu>()->Close();
    RunFrames(2);
    EXPECT_FALSE(Control("The Entertainer | Owned").interactable);
}

class ReferralPage : public StoryTest {
protected:
    static ReferralSaveData& Record() { return *App::save->referrals; }
    static Ref<ReferralMenu> OpenMenu() {
        const auto menu = Instantiate<ReferralMenu>(App::OverlayParent());
        menu->Initialize();
        return menu;
    }
    static std::vector<bool> Claimable(const Ref<ReferralMenu>& menu) {
        std::vector<bool> claimable;
        for (const auto& row : menu->self.GetComponentsInChildren<ReferralReward>()) {
            // A row counts as claimable when a control reading "Claim" lies somewhere beneath it,
            // found by walking up from the control to its row. The result has one entry for each
            // row, in the order of the tree.
            claimable.push_back(Any(Inspector::Look(), [&](const Inspector::Sighting& seen) {
                return seen.text == "Claim" && seen.object.GetComponentInParent<ReferralReward>() == row;
            }));
        }
        return claimable;
    }
    /// Another player, at level 5, who enters this player's code by hand; then this player is back.
    void ReferredByAnother() {
        // The code has to be loaded and copied before the logout, since the record belongs to the
        // account that is about to leave.
        Await(Record().LoadState());
        const std::string code = Record().state.referralCode;
        App::save->Logout();
        RunFrames(2);
        Await(PreparedAccount::Register("bea@example.com"));
        PreparedAccount::BeginStory();
        PreparedAccount::ReachLevel(5);
        const auto menu = OpenMenu();
        RunSeconds(1);
        Tap("Were you invited? | Enter your friend's code");
        RunSeconds(0.5);
        // Entered in capitals, so this also shows that a friend's code is accepted in any case.
        menu->self.GetComponentInChildren<TextField>()->field.SetText(Strings::ToUpper(code));
        Tap("Submit");
        RunUntilShown("Referral Complete!");
        EXPECT_TRUE(Control("backButton").interactable);
        EXPECT_TRUE(App::save->user->referralValidated);
        Store();
        App::save->Logout();
        RunFrames(2);
        // Only signs the first player in again. The test that uses this helper calls Load itself,
        // so it can set a network fault first.
        Await(cloud->auth.SignIn(Email, PreparedAccount::Password));
    }
};

TEST_F(ReferralPage, TheOwnCodeIsRefusedInAnyCase) {
    Await(Record().LoadState());
    const auto menu = OpenMenu();
    RunSeconds(1);
    Tap("Were you invited? | Enter your friend's code");
    RunSeconds(0.5);
    // The code is put in capitals, so a plain comparison with the stored code wouldn't catch it.
    // The refusal leaves the form usable and no referrer recorded.
    menu->self.GetComponentInChildren<TextField>()->field.SetText(Strings::ToUpper(Record().state.referralCode));
    Tap("Submit");
    RunFrames(2);
    EXPECT_TRUE(Shows("You can't enter your own referral code"));
    EXPECT_TRUE(Control("Submit").interactable);
    EXPECT_TRUE(App::save->user->referrerId.empty());
}

TEST_F(ReferralPage, RowsAreJudgedAgainWhenTheStateArrives) {
    ReferredByAnother();
    *fault = {.replyDelay = 2s, .route = "/v1/functions/"};
    Load();
    const auto menu = OpenMenu();
    RunFrames(2);
    // The answer is still two seconds away, so no row may offer a claim yet. The rows exist
    // already and must change when it comes, without the menu being opened again.
    EXPECT_THAT(Claimable(menu), ElementsAre(false, false, false));
    RunSeconds(3);
    EXPECT_TRUE(Shows("Referral Made"));
    EXPECT_THAT(Claimable(menu), ElementsAre(true, false, false));

    *fault = {};
    Tap("Claim");
    RunSeconds(2);
    EXPECT_THAT(Claimable(menu), ElementsAre(false, false, false));
    // Reads the inventory back from the server, which shows that the reward was granted there and
    // not just drawn on the page.
    Await(App::save->inventory->LoadData());
    EXPECT_THAT(App::save->inventory->headgear, ElementsAre(16));
}

TEST_F(ReferralPage, AClaimThatFailsCanBeMadeAgain) {
    // The state is put in place by hand without asking the server, so one referral makes the first
    // row claimable although the server has no record of it.
    Record().loaded = true;
    // More than the server knows of, as a stale state would have.
    Record().state.validReferrals = {"someone"};
    const auto menu = OpenMenu();
    RunFrames(2);
    ASSERT_THAT(Claimable(menu), ElementsAre(true, false, false));
    Tap("Claim");
    RunSeconds(2);
    EXPECT_TRUE(App::save->inventory->headgear.empty());
    // The refused claim must bring the button back, since otherwise the player couldn't try again.
    EXPECT_THAT(Claimable(menu), ElementsAre(true, false, false));
}

class SeasonPassRewards : public StoryTest {
protected:
    static Image ItemImage(const Ref<StarPassReward>& reward) {
        // Looks at direct children only, so the image must sit immediately under the reward.
        for (const SceneObject& child : reward->self.Children()) {
            if (child.Name() == "itemImage") return Image(child);
        }
        throw std::runtime_error("No itemImage");
    }
    static Ref<StarPassReward> Show(StarPassReward::State state) {
        const auto reward = Instantiate<StarPassReward>(App::OverlayParent());
        reward->Initialize({App::assets->avatar->GetHeadgear(19), 1}, true, state, false, true);
        return reward;
    }
};

TEST_F(SeasonPassRewards, AHiddenRewardIsASilhouetteUntilItIsReceived) {
    const auto hidden = Show(StarPassReward::State::NotReceived);
    const auto received = Show(StarPassReward::State::Received);
    // The silhouette takes its tint at once, with no asset to wait for.
    const Image silhouette = ItemImage(hidden);
    EXPECT_EQ(silhouette.GetSprite().name, "icon:visored-helm");
    // Neither invisible nor white means that a real tint was applied. This is checked before any
    // frame runs.
    EXPECT_NE(silhouette.GetColor(), App::Colors::invisible);
    EXPECT_NE(silhouette.GetColor(), App::Colors::White);

    // The received reward shows its real icon, which has to be fetched first, so this half of the
    // test needs time to pass.
    RunSeconds(1);
    const Image icon = ItemImage(received);
    EXPECT_EQ(icon.GetSprite(), Await(App::assets->avatar->GetHeadgear(19)->FetchIcon()));
    EXPECT_EQ(icon.GetColor(), App::Colors::White);
    App::assets->RemoveAssetDependency(App::assets->avatar->GetHeadgear(19)->AddressableKey());
}

}  // namespace
}  // namespace Tessal
