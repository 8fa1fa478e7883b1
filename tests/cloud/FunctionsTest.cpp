#include "base/Strings.h"
#include "cloud/CloudFixture.h"
#include "sqlite/SqliteConnection.h"

namespace Tessal {
namespace {

using testing::HasSubstr;
using enum StatusCode;

OVER_BOTH_TRANSPORTS(FunctionContract);

Json Inventory(const TestDevice& player) {
    return player.Read(player.UserPath("player/inventory"));
}

Task<Json> Buy(const TestDevice& player, int typeId, int itemId, int cost) {
    return player->functions.Call("store-tryBuyItem", {{"typeId", typeId}, {"itemId", itemId}, {"cost", cost}});
}

Task<Json> EnterCode(const TestDevice& player, const std::string& code, int level) {
    return player->functions.Call("referrals-setReferredBy", {{"referralCode", code}, {"level", level}});
}

Json Board(const TestDevice& player, const char* function) {
    return ParseJson(player.Call(function).get<std::string>());
}

TEST_P(FunctionContract, EveryFunctionNeedsASignedInCaller) {
    for (const char* name :
         {"players-setNickname", "players-deletePlayer", "players-setChallengeComplete",
          "challenges-getPlayerLeaderboardV2", "ombervale-getFrontierLeaderboard", "starpass-syncLevelRewards",
          "store-tryBuyItem", "referrals-initializeReferrals", "referrals-setReferredBy", "referrals-validateReferral",
          "referrals-claimReward", "champions-processTrainingLoot"}) {
        EXPECT_EQ(CodeOf(Send(Request::Post(std::string(Endpoint::FunctionPrefix) + name, Json::object(), "forged"))),
                  Unauthenticated)
            << name;
    }
    EXPECT_EQ(CodeOf(NewPlayer("ann")->functions.Call("players-unheardOf", {})), Unimplemented);
}

TEST_P(FunctionContract, Nicknames) {
    TestDevice& ann = NewPlayer("ann");
    TestDevice& bo = NewPlayer("bo");
    const auto rename = [](TestDevice& player, const std::string& name, const std::string& id) {
        return ErrorOf(
            player->functions.Call("players-setNickname", {{"token", nullptr}, {"nickname", name}, {"id", id}}));
    };
    ASSERT_EQ(rename(bo, "Élodie", bo.UserId()).Code(), Ok);

    const std::pair<const char*, StatusCode> cases[] = {
        {"", InvalidArgument},           {"   ", InvalidArgument},
        {"<b>Ann</b>", Unavailable},     {"Ann\n", Unavailable},
        {"\u3164", Unavailable},         {"éLODIE ", AlreadyExists},
        {"E\u0301lodie", AlreadyExists}, {"一二三四五六七八九十一二三四五", Ok},
        {"Ann_B-2 & co!", Ok},           {"ann_b-2 & CO!", Ok}};
    for (const auto& [name, code] : cases) {
        const CloudError error = rename(ann, name, ann.UserId());
        EXPECT_EQ(error.Code(), code) << name;
        EXPECT_STRNE(error.what(), "too-long");
    }
    const CloudError tooLong = rename(ann, "sixteen letters!", ann.UserId());
    EXPECT_EQ(tooLong.Code(), Unavailable);
    EXPECT_STREQ(tooLong.what(), "too-long");
    EXPECT_EQ(rename(ann, "Thief", bo.UserId()).Code(), Unauthenticated);
    EXPECT_EQ(bo.Read(ann.UserPath())["nickname"], "ann_b-2 & CO!");
    EXPECT_EQ(rename(bo, "一二三四五六七八九十一二三四五", bo.UserId()).Code(), Ok);
}

TEST_P(FunctionContract, AFinishedChallengeIsRankedOnce) {
    TestDevice& ann = NewPlayer("ann");
    const auto complete = [&](const char* tag) {
        return CodeOf(ann->functions.Call("players-setChallengeComplete", {{"challengeTag", tag}}));
    };
    ann.Answer(50);
    EXPECT_EQ(complete("2026-03"), FailedPrecondition);
    EXPECT_EQ(complete("2026-04"), FailedPrecondition);
    EXPECT_EQ(complete("2025-13"), InvalidArgument);
    WallClock::Advance(TimeSpan::FromDays(16));
    for (const char* tag : {"2026-02", "2026-03", "2026-03"}) EXPECT_EQ(complete(tag), Ok);

    Json user = ann.Read(ann.UserPath());
    EXPECT_EQ(user["completedChallenges"], Json::array({"2026-02", "2026-03"}));
    EXPECT_EQ(user["rankings"], (Json{{"2", 1}}));
}

TEST_P(FunctionContract, LeaderboardsAreSortedAndRebuiltEveryFiveMinutes) {
    TestDevice& ann = NewPlayer("ann");
    TestDevice& bo = NewPlayer("bo");
    const auto play = [](TestDevice& player, int points) {
        player.Answer(5 * points);
        player->documents.Document("ombervale/frontier/leaderboard/" + player.UserId())
            .Merge({{"userId", player.UserId()}, {"total", FieldValue::Increment(points)}});
        player.Sync();
    };
    bo.Call("players-setNickname", {{"nickname", "Bo"}});
    bo->documents.Document(bo.UserPath()).Merge({{"avatar", {{"hairId", 4}}}});
    ann->documents.Document(ann.UserPath()).Merge({{"avatar", {{"hairId", "not a number"}}}});
    play(ann, 1);
    play(bo, 2);

    const Json challenge = Board(ann, "challenges-getPlayerLeaderboardV2");
    const Json frontier = Board(ann, "ombervale-getFrontierLeaderboard");
    EXPECT_EQ(challenge["leaderboard"][1]["avatar"], Json::object());
    EXPECT_EQ(challenge["expiry"], "2026-03-10T12:05:00Z");
    EXPECT_EQ(
        challenge["leaderboard"][0],
        (Json{
            {"userId", bo.UserId()}, {"nickname", "Bo"}, {"stars", 2}, {"avatar", {{"hairId", 4}}}, {"placement", 0}}));
    EXPECT_EQ(frontier["leaderboard"][0],
              (Json{{"userId", bo.UserId()}, {"nickname", "Bo"}, {"total", 2}, {"placement", 0}}));

    play(ann, 3);
    WallClock::Advance(TimeSpan::FromSeconds(299));
    EXPECT_EQ(Board(bo, "challenges-getPlayerLeaderboardV2"), challenge);
    EXPECT_EQ(Board(bo, "ombervale-getFrontierLeaderboard"), frontier);
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Board(bo, "challenges-getPlayerLeaderboardV2")["leaderboard"][0]["stars"], 4);
    EXPECT_EQ(Board(bo, "ombervale-getFrontierLeaderboard")["leaderboard"][0]["total"], 4);
    WallClock::Advance(TimeSpan::FromDays(22));
    EXPECT_EQ(Board(bo, "challenges-getPlayerLeaderboardV2")["leaderboard"], Json::array());
}

TEST_P(FunctionContract, PassTiersAreGrantedOnce) {
    TestDevice& ann = NewPlayer("ann");
    for (const auto& [level, ludos] : {std::pair{1, 5}, {3, 100}, {3, 100}, {4, 120}, {99, 120}}) {
        ann.Call("starpass-syncLevelRewards", {{"level", level}});
        EXPECT_EQ(Inventory(ann)["ludos"], ludos) << level;
    }
    EXPECT_EQ(Inventory(ann)["weapons"], Json::array({0, 7}));
    EXPECT_EQ(ann.Read(ann.UserPath("star_passes/level_rewards")),
              (Json{{"freeRewardsReceived", {0, 1}}, {"premiumRewardsReceived", {0, 1}}}));
}

TEST_P(FunctionContract, TheStoreSellsOnlyItsOffersAtItsPrices) {
    TestDevice& ann = NewPlayer("ann");
    EXPECT_EQ(CodeOf(Buy(ann, 2, 8, 60)), FailedPrecondition);
    ann.Call("starpass-syncLevelRewards", {{"level", 2}});
    EXPECT_EQ(CodeOf(Buy(ann, 2, 8, 1)), InvalidArgument);
    EXPECT_EQ(CodeOf(Buy(ann, 2, 8, -60)), InvalidArgument);
    EXPECT_EQ(CodeOf(Buy(ann, 3, 8, 60)), NotFound);
    EXPECT_EQ(CodeOf(Buy(ann, 2, 9, 60)), NotFound);
    EXPECT_EQ(CodeOf(Buy(ann, 5, 3, 100)), Ok);
    EXPECT_EQ(CodeOf(Buy(ann, 5, 3, 100)), AlreadyExists);
    EXPECT_EQ(Inventory(ann)["ludos"], 0);
    EXPECT_EQ(Inventory(ann)["offhands"], Json::array({0, 3}));
}

TEST_P(FunctionContract, OfTwoPurchasesRacingForTheSameLudosOneWins) {
    for (int round = 0; round < 8; ++round) {
        const std::string name = "ann" + std::to_string(round);
        TestDevice& phone = NewPlayer(name);
        TestDevice& tablet = NewDevice();
        Wait(tablet->auth.SignIn(name + "@example.org", Password));
        phone.Call("starpass-syncLevelRewards", {{"level", 2}});

        const auto hat = Buy(phone, 2, 8, 60);
        const auto shield = Buy(tablet, 5, 3, 100);
        EXPECT_THAT((std::vector{CodeOf(hat), CodeOf(shield)}), testing::UnorderedElementsAre(Ok, FailedPrecondition));
        Json inventory = Inventory(phone);
        EXPECT_EQ(inventory["ludos"], hat.Succeeded() ? 40 : 0);
        EXPECT_EQ(inventory["headgear"].size() + inventory["offhands"].size(), 2u);
    }
}

TEST_P(FunctionContract, ReferralsFromCodeToReward) {
    TestDevice& ann = NewPlayer("ann");
    TestDevice& bo = NewPlayer("bo");
    TestDevice& cy = NewPlayer("cy");
    const auto state = [&] { return ann.Call("referrals-initializeReferrals", {{"nickname", "Ann"}}); };
    const auto claim = [&](int requirement) {
        return CodeOf(ann->functions.Call("referrals-claimReward",
                                          {{"referralsMade", 99}, {"referralRequirement", requirement}}));
    };
    const auto validate = [&](int level) {
        return CodeOf(
            bo->functions.Call("referrals-validateReferral", {{"level", level}, {"referrerId", cy.UserId()}}));
    };
    const std::string code = state()["referralCode"];
    EXPECT_EQ(ann.Read(ann.UserPath())["referralCode"], Strings::ToLower(code));

    EXPECT_EQ(CodeOf(EnterCode(ann, code, 1)), InvalidArgument);
    EXPECT_EQ(Wait(EnterCode(bo, "no/such code", 1)), "");
    EXPECT_EQ(validate(5), FailedPrecondition);
    EXPECT_EQ(Wait(EnterCode(bo, Strings::ToUpper(code), 4)), ann.UserId());
    EXPECT_EQ(CodeOf(EnterCode(bo, code, 5)), AlreadyExists);
    EXPECT_EQ(state()["pendingReferrals"], Json::array({bo.UserId()}));
    EXPECT_EQ(claim(1), FailedPrecondition);

    EXPECT_EQ(validate(4), FailedPrecondition);
    // The level named is not taken as it stands: the saved game must show it, and the save that does credits it.
    const auto saveLevelFive = [](TestDevice& player) {
        player->documents.Document(player.UserPath("games/tessal_saga"))
            .Set({{"vodizoGame", DumpJson(Json{{"hero", {{"id", 0}, {"exp", 16}}}})}});
    };
    EXPECT_EQ(validate(5), Ok);
    EXPECT_EQ(state()["pendingReferrals"], Json::array({bo.UserId()}));
    saveLevelFive(bo);
    bo.Sync();
    EXPECT_EQ(state()["validReferrals"], Json::array({bo.UserId()}));
    EXPECT_EQ(validate(6), Ok);
    saveLevelFive(cy);
    Wait(EnterCode(cy, code, 5));
    EXPECT_EQ(bo.Read(bo.UserPath())["referredBy"], (Json{{"id", ann.UserId()}, {"valid", true}}));

    EXPECT_EQ(claim(3), FailedPrecondition);
    EXPECT_EQ(claim(2), NotFound);
    EXPECT_EQ(claim(1), Ok);
    EXPECT_EQ(claim(1), AlreadyExists);
    EXPECT_EQ(Inventory(ann)["armor"], Json::array({1, 16}));
    EXPECT_EQ(state(), (Json{{"rewardsReceived", {1}},
                             {"referralCode", code},
                             {"validReferrals", Json::array({bo.UserId(), cy.UserId()})},
                             {"pendingReferrals", Json::array()}}));
}

TEST_P(FunctionContract, TrainingLoot) {
    TestDevice& ann = NewPlayer("ann");
    const auto strike = [&](int multiplier, bool isLast) -> std::string {
        return ann.Call("champions-processTrainingLoot", {{"multiplier", multiplier}, {"oneHitLeftInRound", isLast}});
    };
    EXPECT_EQ(strike(3, true), "ludo:15");
    EXPECT_EQ(strike(1000, true), "ludo:20");
    EXPECT_EQ(strike(-1, true), "ludo:5");
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) ++counts[strike(2, false)];
    EXPECT_NEAR(counts["ludo:2"], 100, 25);
    EXPECT_EQ(counts["ludo:2"] + counts["none:0"], 300);
    EXPECT_EQ(Inventory(ann), nullptr);
}

TEST_P(FunctionContract, DeletingAPlayerLeavesNoTrace) {
    TestDevice& ann = NewPlayer("ann");
    TestDevice& referrer = NewPlayer("bo");
    TestDevice& referred = NewPlayer("cy");
    const std::string id = ann.UserId();
    Wait(EnterCode(ann, referrer.Call("referrals-initializeReferrals")["referralCode"], 5));
    Wait(EnterCode(referred, ann.Call("referrals-initializeReferrals")["referralCode"], 1));
    ann.Call("players-setNickname", {{"nickname", "Ann"}});
    ann.Answer(20);
    for (const std::string& path :
         {ann.UserPath("games/saga"), "location_states/hub_1/players/" + id, "ombervale/frontier/leaderboard/" + id,
          "feedback_topics/t/d/" + id, "question_errors_monthly/m/c/q/d/" + id}) {
        ann->documents.Document(path).Set({{"id", id}, {"userId", id}, {"total", 1}});
    }
    ASSERT_THAT(ann.Call("challenges-getPlayerLeaderboardV2").get<std::string>(), HasSubstr(id));

    *ann.fault = {.replyDelay = std::chrono::seconds(2)};
    const auto deletion = ann->functions.Call("players-deletePlayer", {});
    Wait(Delay(1));
    ann.Answer(5);
    Wait(deletion);

    EXPECT_FALSE(ann->auth.CurrentUser());
    EXPECT_THAT(StoredText(), AllOf(Not(HasSubstr(id)), Not(HasSubstr("ann@"))));
    EXPECT_THAT(referrer.Call("challenges-getPlayerLeaderboardV2").get<std::string>(), Not(HasSubstr(id)));
    EXPECT_EQ(CodeOf(referrer->functions.Call("players-setNickname", {{"nickname", "Ann"}})), Ok);
    constexpr const char* AlreadyMade[] = {""};
    SqliteConnection device(PathOf("device0/documents.db"), AlreadyMade);
    EXPECT_FALSE(device.Select("SELECT user FROM pending UNION SELECT user FROM copies").Next());
}

}  // namespace
}  // namespace Tessal
