#include "base/Strings.h"
#include "cloud/CloudFixture.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum StatusCode;

OVER_BOTH_TRANSPORTS(DocumentContract);

std::vector<std::string> Ids(const Query& query) {
    std::vector<std::string> ids;
    for (const DocumentSnapshot& snapshot : Wait(query.Get())) ids.push_back(snapshot.Id());
    return ids;
}

TEST_P(DocumentContract, SetMergeAndDelete) {
    TestDevice& ann = NewPlayer("ann");
    const DocumentReference game = ann->documents.Document(ann.UserPath("games/saga"));
    constexpr std::int64_t Huge = -8'584'000'000'000'000'001;

    game.Set({{"date", Huge}, {"events", {{"a", 1}, {"b", 2}}}, {"text", "你好 '; DROP TABLE documents"}});
    game.Merge({{"events", {{"b", 3}}}, {"date", FieldValue::Increment(2)}, {"at", FieldValue::ServerTimestamp()}});
    const Json expected{{"date", Huge + 2},
                        {"events", {{"b", 3}}},
                        {"text", "你好 '; DROP TABLE documents"},
                        {"at", DateTime::UtcNow().ToUnixMilliseconds()}};
    EXPECT_EQ(ann.Read(game.Path()).dump(), expected.dump());

    game.Set({{"only", true}});
    EXPECT_EQ(ann.Read(game.Path()), (Json{{"only", true}}));
    game.Delete();
    EXPECT_EQ(ann.Read(game.Path()), nullptr);

    EXPECT_THROW(game.Set({{"a", {{"b", FieldValue::ServerTimestamp()}}}}), CloudError);
    EXPECT_THROW(game.Collection("a/b"), CloudError);
}

TEST_P(DocumentContract, QueriesFilterOrderAndLimit) {
    TestDevice& ann = NewPlayer("ann");
    const CollectionReference cards = ann->documents.Collection(ann.UserPath("education/flash_cards/cards"));
    cards.Document("b").Set({{"unit", 1}, {"score", 10}});
    cards.Document("a").Set({{"unit", 2}, {"score", 9.5}});
    cards.Document("d").Set({{"unit", 1}, {"score", 2}});
    cards.Document("c").Set({{"unit", 1}});
    cards.Document("a").Collection("below").Add({{"unit", 1}});

    for (const auto effect : {NetworkFault::None, NetworkFault::Cut}) {
        *ann.fault = {.effect = effect};
        EXPECT_THAT(Ids(cards), ElementsAre("a", "b", "c", "d"));
        EXPECT_THAT(Ids(cards.WhereEqualTo("unit", 1).OrderBy("score")), ElementsAre("d", "b"));
        EXPECT_THAT(Ids(cards.OrderByDescending("score").Limit(2)), ElementsAre("b", "a"));
    }
    cards.Document("b").Delete();
    cards.Document("e").Set({{"score", 50}});
    EXPECT_THAT(Ids(cards.OrderByDescending("score").Limit(2)), ElementsAre("e", "a"));
}

TEST_P(DocumentContract, AHubListsItsLatestVisitors) {
    const auto hub = [](TestDevice& player) { return player->documents.Collection("location_states/hub_0/players"); };
    const auto visit = [&](TestDevice& player) {
        WallClock::Advance(TimeSpan::FromSeconds(1));
        hub(player)
            .Document(player.UserId())
            .Set({{"id", player.UserId()}, {"timestamp", FieldValue::ServerTimestamp()}});
        player.Sync();
    };
    TestDevice& ann = NewPlayer("ann");
    TestDevice& bo = NewPlayer("bo");
    TestDevice& cy = NewPlayer("cy");
    for (TestDevice* player : {&ann, &bo, &cy, &ann}) visit(*player);
    EXPECT_THAT(Ids(hub(bo).OrderByDescending("timestamp").Limit(2)), ElementsAre(ann.UserId(), cy.UserId()));
}

TEST_P(DocumentContract, ARefusedBatchChangesNothingAndBlocksNothing) {
    TestDevice& ann = NewPlayer("ann");
    const CollectionReference games = ann->documents.Collection(ann.UserPath("games"));
    *ann.fault = {.effect = NetworkFault::Cut};
    ann->documents.StartBatch()
        .Set(games.Document("first"), {{"a", 1}})
        .Merge(ann->documents.Document(ann.UserPath()), {{"stars", 999}})
        .Commit();
    games.Document("large").Set({{"text", std::string(1'100'000, 'x')}});
    games.Document("unsendable").Set({{"text", std::string(MaxRequestBytes, 'x')}});
    games.Document("last").Set({{"a", 1}});
    *ann.fault = {};

    EXPECT_THAT(Ids(games), ElementsAre("last"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Not allowed"), HasSubstr("too large"), HasSubstr("too large")));
}

/// The largest saves that the game sends, queued on a device that was offline for a while, all arrive: a refusal here
/// would be progress lost. A learning save writes every card of the largest course, as the game's own card documents.
TEST_P(DocumentContract, TheLargestHonestSavesFitEveryBound) {
    constexpr int NumCards = 827;
    TestDevice& ann = NewPlayer("ann");
    const DocumentReference flashCards = ann->documents.Document(ann.UserPath("education/flash_cards"));
    const DocumentReference state = flashCards.Collection("edu_states").Document("12");
    const auto learningSave = [&](int session) {
        WriteBatch batch = ann->documents.StartBatch();
        batch.Set(flashCards, {{"curLanguagePairId", 12}, {"timestamp", FieldValue::ServerTimestamp()}});
        batch.Set(state, {{"id", 12},
                          {"curCategoryIds", "3,4,5,6,7,8,9,10,11,12"},
                          {"curUnitMastered", false},
                          {"difficultyId", 1},
                          {"completedCards", NumCards},
                          {"timestamp", FieldValue::ServerTimestamp()},
                          {"minCardsToComplete", 4},
                          {"maxCardsToFocusOn", 12}});
        for (int card = 0; card < NumCards; ++card) {
            batch.Set(state.Collection("questions").Document(std::to_string(10'000 + card)),
                      {{"id", 10'000 + card},
                       {"answerString", std::string(40 + session, '1')},
                       {"completed", true},
                       {"lastAnswered", 639'000'000'000'000'000 + card},
                       {"mastered", true},
                       {"masteredTimestamp", 639'000'000'000'000'000 + card},
                       {"numSpacedReps", 12}});
        }
        batch.Commit();
    };
    // A whole story's game document holds some 1,000 values; this one holds ten times as many.
    Json quests = Json::object();
    for (int quest = 0; quest < 1'000; ++quest) {
        quests[fmt::format("quest{}", quest)] = {{"stage", quest % 7}, {"done", true}, {"at", 1'700'000'000 + quest}};
    }

    *ann.fault = {.effect = NetworkFault::Cut};
    for (int session = 0; session < 3; ++session) {
        learningSave(session);
        ann->documents.Document(ann.UserPath("games/tessal_saga")).Set({{"quests", quests}, {"session", session}});
        ann.Answer(7);
    }
    *ann.fault = {};
    ann.Sync();

    EXPECT_EQ(Ids(state.Collection("questions")).size(), std::size_t{NumCards});
    EXPECT_EQ(ann.Read(state.Collection("questions").Document("10826").Path())["answerString"], std::string(42, '1'));
    EXPECT_EQ(ann.Read(ann.UserPath("games/tessal_saga"))["session"], 2);
}

TEST_P(DocumentContract, WhoMayReadAndWriteWhat) {
    const std::string owner = NewPlayer("ann").UserId();
    NewPlayer("bo");
    const std::string tokens[] = {TokenOf("ann"), TokenOf("bo"), ""};

    // "r" reads by id, "q" queries the collection, "w" writes.
    const struct {
        const char* path;
        const char* owner;
        const char* stranger;
    } table[] = {
        {"users/U", "rw", "r"},
        {"users/U/games/champions", "rqw", ""},
        {"users/U/games/champions/deeper/x", "", ""},
        {"users/U/education/flash_cards", "rqw", ""},
        {"users/U/education/flash_cards/edu_states/0/questions/7", "rqw", ""},
        {"users/U/education/flash_cards/results/r1", "rqw", ""},
        {"users/U/player/inventory", "r", ""},
        {"users/U/star_passes/level_rewards", "rq", ""},
        {"users/U/player/inventoryInitializer", "w", ""},
        {"users/U/player/localInventory/toProcess/x", "w", ""},
        {"location_states/hub_2/players/U", "rqw", "rq"},
        {"location_states/elsewhere/players/U", "", ""},
        {"ombervale/frontier/leaderboard/U", "w", ""},
        {"feedback_monthly/2026-03/5/N", "w", "w"},
        {"feedback_topics/arena/2026-03-10/N", "w", "w"},
        {"question_errors_monthly/2026-03/EnglishSpanish/12/2026-03-10/U", "w", ""},
        {"accounts/U", "", ""},
        {"referrals/U", "", ""},
        {"sessions/x", "", ""},
        {"challenges/2026-03/players/U", "", ""},
    };
    const Json fields{{"id", owner}, {"userId", owner}, {"total", FieldValue::Increment(1)}, {"items", Json::array()}};
    int sequence = 0;
    for (const auto& row : table) {
        const char* const expected[] = {row.owner, row.stranger, ""};
        for (int caller = 2; caller >= 0; --caller) {
            const std::string path = Strings::ReplaceAll(
                Strings::ReplaceAll(row.path, "/N", "/n" + std::to_string(caller)), "/U", "/" + owner);
            const auto post = [&](std::string_view route, const Json& body) {
                return Send(Request::Post(route, body, tokens[caller]));
            };
            const Json write{{"kind", "merge"}, {"path", path}, {"fields", fields}};
            const Json batch{{"stream", "s"}, {"sequence", ++sequence}, {"writes", Json::array({write})}};

            std::string allowed;
            if (post(Endpoint::GetDocument, {{"path", path}}).status == 200) allowed += 'r';
            if (post(Endpoint::QueryDocuments, {{"collection", path.substr(0, path.rfind('/'))}}).status == 200)
                allowed += 'q';
            const Reply reply =
                post(Endpoint::Commit, {{"batches", Json::array({batch})}, {"readBack", Json::array({path})}});
            if (reply.status == 200 && reply.ToJson()["errors"][0].is_null()) allowed += 'w';
            EXPECT_EQ(allowed, expected[caller]) << row.path << ", caller " << caller;
            EXPECT_EQ(reply.status == 200 && !reply.ToJson()["documents"].empty(), allowed.starts_with('r'))
                << row.path;
        }
    }
}

TEST_P(DocumentContract, AnOwnerIsHeldToTheRulesOfEachDocument) {
    TestDevice& ann = NewPlayer("ann");
    const auto refused = [&](const AnyTask& /*write*/) {
        ann.Sync();
        return !errors.Take().empty();
    };
    const DocumentReference user = ann->documents.Document(ann.UserPath());
    for (const char* key :
         {"nickname", "stars", "challengeStars", "completedChallenges", "rankings", "referralCode", "referredBy"}) {
        EXPECT_TRUE(refused(user.Merge({{key, 1}}))) << key;
    }
    ann.Call("players-setNickname", {{"nickname", "Ann"}});
    EXPECT_TRUE(refused(user.Set({{"lastVersion", 1}})));
    EXPECT_TRUE(refused(user.Delete()));
    EXPECT_FALSE(refused(user.Merge({{"lastVersion", 1}})));

    for (const std::string& path :
         {ann.UserPath("education/flash_cards/results/r"), std::string("feedback_monthly/m/5/f")}) {
        const DocumentReference once = ann->documents.Document(path);
        EXPECT_FALSE(refused(once.Set({{"correct", 5}})));
        EXPECT_TRUE(refused(once.Set({{"correct", 50}})));
        EXPECT_TRUE(refused(once.Delete()));
    }

    const DocumentReference score = ann->documents.Document("ombervale/frontier/leaderboard/" + ann.UserId());
    for (const int points : {-1, 0, 1, 3, 4}) {
        EXPECT_EQ(refused(score.Merge({{"userId", ann.UserId()}, {"total", FieldValue::Increment(points)}})),
                  points < 1 || points > 3);
    }
    EXPECT_TRUE(refused(score.Merge({{"userId", "bo"}, {"total", FieldValue::Increment(1)}})));
    EXPECT_TRUE(refused(ann->documents.Document("location_states/hub_0/players/" + ann.UserId()).Set({{"id", "bo"}})));
}

TEST_P(DocumentContract, ResultsEarnStarsAndChallengeStarsUpToThe25th) {
    TestDevice& ann = NewPlayer("ann");
    int total = 0;
    for (const auto& [correct, stars] : {std::pair{2, 0}, {3, 1}, {12, 2}, {13, 3}, {500, 10}, {-20, 0}}) {
        ann.Answer(correct);
        EXPECT_EQ(ann.Read(ann.UserPath())["stars"], total += stars) << correct;
    }
    WallClock::Set({DateTime::Zone::Utc, 2026, 3, 25, 23, 59, 59});
    ann.Answer(5);
    ann.Sync();
    WallClock::Advance(TimeSpan::FromSeconds(1));
    ann.Answer(5);
    EXPECT_EQ(ann.Read(ann.UserPath()), (Json{{"stars", 18}, {"challengeStars", {{"2026-03", 17}}}}));
}

TEST_P(DocumentContract, TheInventoryIsSetUpOnceAndTakesOnlyGear) {
    TestDevice& ann = NewPlayer("ann");
    const auto initialize = [&] { ann->documents.Document(ann.UserPath("player/inventoryInitializer")).Set({}); };
    const auto request = [&](const char* item) {
        ann->documents.Collection(ann.UserPath("player/localInventory/toProcess")).Add({{"items", {item}}});
    };
    const auto inventory = [&] { return nlohmann::json(ann.Read(ann.UserPath("player/inventory"))); };

    initialize();
    auto expected = R"({"ludos": 5, "weapons": [0], "headgear": [], "armor": [1], "offhands": [0]})"_json;
    EXPECT_EQ(inventory(), expected);

    for (const char* item : {"headgear:12", "headgear:12", "ludo:500", "weapon:x"}) request(item);
    initialize();
    expected["headgear"] = {12};
    EXPECT_EQ(inventory(), expected);
    EXPECT_EQ(errors.Take().size(), 2u);
    EXPECT_THAT(StoredText(), Not(HasSubstr("toProcess")));
}

TEST_P(DocumentContract, BadRequestsGetACodeAndChangeNothing) {
    NewPlayer("ann");
    const std::string token = TokenOf("ann");
    const std::string before = StoredText();
    const auto commitOf = [](const std::string& write) {
        return R"({"batches": [{"stream": "s", "sequence": 1, "writes": [)" + write + "]}]}";
    };
    std::string wide = "{";
    for (int i = 0; i < 50'000; ++i) wide += "\"" + std::to_string(i) + "\":0,";

    const std::pair<std::string_view, std::string> cases[] = {
        {Endpoint::Commit, ""},
        {Endpoint::Commit, "[1]"},
        {Endpoint::Commit, "{\"batches\": \"\xff\"}"},
        {Endpoint::Commit, R"({"batches": [7]})"},
        {Endpoint::Commit, commitOf("7")},
        {Endpoint::Commit, commitOf(R"({"kind": "set", "path": "feedback_topics/a", "fields": 7})")},
        {Endpoint::Commit,
         commitOf(R"({"kind": "set", "path": "feedback_topics/a", "fields": {"n": {"$increment": 0.5}}})")},
        {Endpoint::Commit, commitOf(R"({"kind": "set", "path": "feedback_topics/../users/x", "fields": {}})")},
        {Endpoint::Commit, "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
        {Endpoint::Commit, wide + "\"batches\":[]}"},
        {Endpoint::Commit, "{\"batches\": []}" + std::string(MaxRequestBytes, ' ')},
        {Endpoint::GetDocument, R"({"path": "users"})"},
        {Endpoint::GetDocument, R"({"path": "users//games/x"})"},
        {Endpoint::QueryDocuments, R"({"collection": "location_states/hub_0/players", "limit": -1})"},
        {Endpoint::QueryDocuments, R"({"collection": "location_states/hub_0/players", "equal": 1})"},
        {Endpoint::CreateAccount, R"({"address": ["a@example.org"], "password": "long enough"})"},
        {"/v1/functions/store-tryBuyItem", R"({"typeId": "2"})"},
    };
    for (const auto& [route, body] : cases) {
        Request request = Request::Post(route, nullptr, token);
        request.body = body;
        EXPECT_EQ(CodeOf(Send(request)), InvalidArgument) << body.substr(0, 150);
    }
    EXPECT_EQ(CodeOf(Send({.path = "/nowhere"})), NotFound);
    EXPECT_EQ(StoredText(), before);
}

}  // namespace
}  // namespace Tessal
