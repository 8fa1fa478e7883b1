/*
 * Starts a real server for each entry of a table, sends it requests past one of its limits, and
 * checks that they are refused with the expected words while ordinary play still goes through.
 * Player signs up over HTTP and keeps the session and the batch numbers, and small helpers build
 * the writes as plain JSON. An entry checks its permitted requests itself and returns the refusal,
 * which the parameterised test compares. SQLite runs the whole table, PostgreSQL the entries
 * marked for it. A separate test holds the gear that may be requested against the game's own data
 * files.
 */
#include <functional>
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/documents/PlayerInventory.h"
#include "cloud/transport/HttpTransport.h"
#include "protocol/FieldValue.h"
#include "protocol/Message.h"
#include "support/ServerProcess.h"
#include "support/TestDatabase.h"

namespace Tessal {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// One signed-in player of a real server, speaking to it as an outsider would, with nothing but HTTP and the docs.
class Player {
public:
    // The origin is set before the body runs, as Post needs it. Signing up goes out with a token
    // that is still empty, and later requests carry the one received here.
    Player(std::string origin, const std::string& address) : origin(std::move(origin)) {
        const Json session = Post(Endpoint::CreateAccount, {{"address", address}, {"password", "correct horse"}});
        token = session["token"];
        userId = session["userId"];
    }

    const std::string& Id() const { return userId; }
    std::string Path(std::string_view below) const { return "users/" + userId + std::string(below); }

    // A request refused as a whole leaves here as an exception, while a refused batch is told of
    // in the reply's "errors".
    Json Post(std::string_view path, const Json& body) const {
        Request request = Request::Post(path, body, token);
        request.origin = origin;
        request.timeout = std::chrono::seconds(60);
        return HttpExchange().Perform(request).ToJson();
    }

    /// Sends the batches in one request, and gives each one's refusal, or "" where it was applied.
    std::vector<std::string> CommitEach(const std::vector<Json>& batches) {
        Json list = Json::array();
        // Numbers go on from one call to the next, starting at 1. A number used twice in a stream
        // would look like the same batch sent again.
        for (const Json& writes : batches)
            list.push_back({{"stream", "attack"}, {"sequence", ++sequence}, {"writes", writes}});
        const Json reply = Post(Endpoint::Commit, {{"batches", list}});
        std::vector<std::string> refusals;
        // The errors stand in the order of the batches, with null for one that was applied.
        for (const Json& error : reply.at("errors")) {
            refusals.push_back(error.is_null() ? "" : error["message"].get<std::string>());
        }
        return refusals;
    }

    // The constructor with a count makes one batch of the whole array, and not a batch of each
    // write in it.
    std::string Commit(const Json& writes) { return CommitEach(std::vector<Json>(1, writes)).at(0); }

    /// The query's refusal, or "" when it was answered.
    std::string QueryRefusal(const Json& query) const {
        // Only a CloudError counts as a refusal. Other exceptions go on to the test, which records
        // them as failures.
        try {
            Post(Endpoint::QueryDocuments, query);
            return "";
        } catch (const CloudError& error) {
            return error.what();
        }
    }

private:
    std::string origin;
    std::string token;
    std::string userId;
    std::int64_t sequence = 0;
};

Json Set(const std::string& path, const Json& fields) {
    return {{"kind", "set"}, {"path", path}, {"fields", fields}};
}

Json Merge(const std::string& path, const Json& fields) {
    return {{"kind", "merge"}, {"path", path}, {"fields", fields}};
}

// Has an empty "fields", so that the three kinds of write share the same keys.
Json Delete(const std::string& path) {
    return {{"kind", "delete"}, {"path", path}, {"fields", Json::object()}};
}

/// `count` documents under `collection`, numbered from `first`, each with `fields`.
Json Documents(const std::string& collection, int first, int count, const Json& fields) {
    // From 30 with a count of 5 this gives the ids 30 to 34. Calling it again over the same range
    // overwrites, which the quota entries rely on.
    Json writes = Json::array();
    for (int i = first; i < first + count; ++i) writes.push_back(Set(collection + "/" + std::to_string(i), fields));
    return writes;
}

struct Attack {
    const char* name;
    /// Where the storages count or scan for themselves, so that the attack runs on each.
    bool onEveryStorage;
    // Further arguments for the server's command line, such as a small quota that a few writes can
    // reach.
    std::vector<std::string> settings;
    /// Carries out the attack and the honest play beside it, and gives the attack's refusal.
    std::function<std::string(Player&)> run;
    // A part of the refusal's message, which shows that the intended limit answered and not some
    // other error.
    const char* refusal;
};

const Attack Attacks[] = {
    {"a query whose documents pass the bytes of a reply",
     true,
     {},
     [](Player& player) {
         // Each batch keeps under its own limit; together they pass the reply's.
         const Json large{{"text", std::string(std::size_t{1000} << 10, 'x')}};
         // Three documents make 3,072,000 bytes, under the 4 MiB of a batch, and nine make
         // 9,216,000, over the 8 MiB of a reply. With a limit of 2 the same collection can still
         // be read.
         for (int i = 0; i < 9; i += 3) EXPECT_EQ(player.Commit(Documents(player.Path("/games"), i, 3, large)), "");
         EXPECT_EQ(player.QueryRefusal({{"collection", player.Path("/games")}, {"limit", 2}}), "");
         return player.QueryRefusal({{"collection", player.Path("/games")}});
     },
     "8 MiB"},
    {"a query that would answer too many documents",
     true,
     {},
     [](Player& player) {
         const std::string questions = player.Path("/education/flash_cards/edu_states/1/questions");
         // Ten batches of 500 and a last one of a single document make 5,001, one more than may be
         // answered. Asking for 5,000 of them works.
         for (int i = 0; i < 5001; i += 500) {
             EXPECT_EQ(player.Commit(Documents(questions, i, std::min(500, 5001 - i), {{"id", i}})), "");
         }
         EXPECT_EQ(player.QueryRefusal({{"collection", questions}, {"limit", 5000}}), "");
         return player.QueryRefusal({{"collection", questions}});
     },
     "5,000 documents"},
    {"a batch of more writes than a batch may hold",
     false,
     {},
     [](Player& player) {
         // Exactly 1,000 writes are accepted, so the refusal of 1,001 shows where the limit lies.
         EXPECT_EQ(player.Commit(Documents(player.Path("/games"), 0, 1000, {{"n", 1}})), "");
         return player.Commit(Documents(player.Path("/games"), 0, 1001, {{"n", 2}}));
     },
     "1,000 writes"},
    {"a batch whose characters fit but whose bytes do not",
     false,
     {},
     [](Player& player) {
         // 900,000 bytes in 300,000 characters each: five pass 4 MiB, four do not.
         std::string euros;
         for (int i = 0; i < 300'000; ++i) euros += "\xE2\x82\xAC";
         EXPECT_EQ(player.Commit(Documents(player.Path("/games"), 0, 4, {{"text", euros}})), "");
         // Five documents take 4,500,000 bytes but only 1,500,000 characters, so a limit counted
         // in characters would let them through.
         return player.Commit(Documents(player.Path("/games"), 0, 5, {{"text", euros}}));
     },
     "4 MiB"},
    {"more documents than the quota",
     true,
     {"--quota-documents", "40"},
     [](Player& player) {
         const std::string games = player.Path("/games");
         EXPECT_EQ(player.Commit(Documents(games, 0, 30, {{"n", 1}})), "");
         // Counting the games alone, this would bring 30 to 60. The refusal is kept aside and
         // returned at the end, after the checks on what is still possible.
         const std::string refusal = player.Commit(Documents(games, 30, 30, {{"n", 1}}));
         // Deleting makes room, and overwriting takes none.
         Json deletes = Json::array();
         for (int i = 0; i < 10; ++i) deletes.push_back(Delete(games + "/" + std::to_string(i)));
         EXPECT_EQ(player.Commit(deletes), "");
         // Ten deletes leave 20 games and these five make 25. The next line overwrites exactly
         // those 25, numbered 10 to 34.
         EXPECT_EQ(player.Commit(Documents(games, 30, 5, {{"n", 1}})), "");
         EXPECT_EQ(player.Commit(Documents(games, 10, 25, {{"n", 2}})), "");
         return refusal;
     },
     "quota of 40 documents"},
    {"more bytes than the quota",
     true,
     {"--quota-bytes", "300000"},
     [](Player& player) {
         const Json large{{"text", std::string(200'000, 'x')}};
         EXPECT_EQ(player.Commit(Json::array({Set(player.Path("/games/a"), large)})), "");
         // Together the two would keep over 400,000 bytes. Once the first is cut down to one
         // character, the very same write fits.
         const std::string refusal = player.Commit(Json::array({Set(player.Path("/games/b"), large)}));
         // Overwriting with less makes room.
         EXPECT_EQ(player.Commit(Json::array({Set(player.Path("/games/a"), {{"text", "x"}})})), "");
         EXPECT_EQ(player.Commit(Json::array({Set(player.Path("/games/b"), large)})), "");
         return refusal;
     },
     "quota of 300,000 bytes"},
    {"documents whose paths pass the quota's bytes",
     true,
     {"--quota-bytes", "300000"},
     [](Player& player) {
         // Empty documents under a path of over 3,000 bytes, which is all that they keep.
         std::string deep = player.Path("/education");
         // Twelve levels of 251 bytes, counting the slash, make 3,012. Fifty documents therefore
         // keep over 150,600 bytes and a hundred over 301,200, which passes the quota although
         // their fields are empty.
         for (int level = 0; level < 12; ++level) deep += "/" + std::string(250, 'a' + level);
         EXPECT_EQ(player.Commit(Documents(deep, 0, 50, Json::object())), "");
         return player.Commit(Documents(deep, 50, 50, Json::object()));
     },
     "quota of 300,000 bytes"},
    {"many frontier wins in one batch",
     false,
     {},
     [](Player& player) {
         const Json win = Merge("ombervale/frontier/leaderboard/" + player.Id(),
                                {{"userId", player.Id()}, {"total", FieldValue::Increment(3)}});
         // Three increments of the same document in one batch are refused together.
         const std::string refusal = player.Commit(Json::array({win, win, win}));
         // Two battles won offline travel in one request, each in a batch of its own.
         EXPECT_THAT(player.CommitEach({Json::array({win}), Json::array({win})}), testing::Each(IsEmpty()));
         const Json board =
             Json::parse(player.Post("/v1/functions/ombervale-getFrontierLeaderboard", Json::object())["result"]
                             .get<std::string>());
         // Two wins of 3 give 6. A higher total would mean that part of the refused batch had been
         // counted.
         EXPECT_EQ(board["leaderboard"].at(0)["total"], 6);
         return refusal;
     },
     "once"},
    {"many results in one batch",
     false,
     {},
     [](Player& player) {
         const Json result = {{"correct", 50}, {"version", 2}};
         const std::string results = player.Path("/education/flash_cards/results/");
         const std::string refusal =
             player.Commit(Json::array({Set(results + "a", result), Set(results + "b", result)}));
         EXPECT_THAT(
             player.CommitEach({Json::array({Set(results + "c", result)}), Json::array({Set(results + "d", result)})}),
             testing::Each(IsEmpty()));
         // The two results sent in separate batches bring 10 stars each, so 20 also shows that the
         // refused pair added nothing.
         EXPECT_EQ(player.Post(Endpoint::GetDocument, {{"path", player.Path("")}})["fields"]["stars"], 20);
         return refusal;
     },
     "one result"},
    {"gear that the game sells, or that does not exist, asked for free",
     false,
     {},
     [](Player& player) {
         // Puts a request for one item under an id of its own, so that the requests do not
         // overwrite each other.
         const auto request = [&](const char* id, const char* item) {
             return player.Commit(Json::array(
                 {Set(player.Path("/player/localInventory/toProcess/") + id, {{"items", Json::array({item})}})}));
         };
         EXPECT_THAT(request("huge", "offhand:2147483647"), HasSubstr("cannot be requested"));
         // A crafted weapon, and the scavenger's hat.
         EXPECT_EQ(request("crafted", "weapon:2"), "");
         EXPECT_EQ(request("found", "headgear:16"), "");
         const Json inventory = player.Post(Endpoint::GetDocument, {{"path", player.Path("/player/inventory")}});
         // The 0 was not asked for here, so the account has it already, and the request added the
         // 2 to it.
         EXPECT_EQ(inventory["fields"]["weapons"], Json::array({0, 2}));
         EXPECT_EQ(inventory["fields"]["headgear"], Json::array({16}));
         return request("sold", "headgear:2");
     },
     "cannot be requested"},
};

class WorkAttackTest : public testing::TestWithParam<Database> {};

INSTANTIATE_TEST_SUITE_P(WorkAttack, WorkAttackTest, testing::Values(Database::Sqlite, Database::Postgres),
                         DatabaseName);

TEST_P(WorkAttackTest, EachAttackIsRefusedAndHonestPlayIsNot) {
    for (const Attack& attack : Attacks) {
        // Limits that do not depend on the storage are tried on SQLite alone, which saves starting
        // another server for them.
        if (GetParam() == Database::Postgres && !attack.onEveryStorage) continue;
        SCOPED_TRACE(attack.name);
        // Each entry gets its own folder, database and server, so that documents and quotas do not
        // carry over to the next.
        const Files::TemporaryFolder data;
        std::optional<TestDatabase> database;
        if (GetParam() == Database::Postgres) {
            database.emplace();
            if (!database->Exists()) GTEST_FAIL() << TestDatabase::Missing;
        }
        // Declared after the folder and the database, so the server is stopped before they are
        // removed.
        ServerProcess server(data.Path(), ServerArguments(database ? &*database : nullptr, attack.settings));
        try {
            Player player(server.AwaitOrigin(), "mallory@example.org");
            EXPECT_THAT(attack.run(player), HasSubstr(attack.refusal));
        } catch (const std::exception& error) {
            // An exception fails this entry and the loop goes on, so one run tells of each entry
            // that goes wrong.
            ADD_FAILURE() << error.what();
        }
    }
}

/// The game asks for the rewards of its recipes, for what its scavenger finds and for what a quest hands out, each
/// named "kind-id" in its data; and all of them exist.
TEST(RequestableGear, IsWhatTheGameGrantsThroughARequest) {
    const auto read = [](const std::string& file) { return Json::parse(Files::Read(Files::InProject(file))); };
    // A set, as several recipes or quests may grant the same piece.
    std::set<std::string> granted;
    const Json recipes = read("assets/data/state/recipes.json");
    for (const Json& recipe : recipes) {
        if (recipe.contains("reward")) granted.insert(recipe["reward"].get<std::string>());
    }
    for (const char* file :
         {"assets/data/camp/quests.json", "assets/data/camp/quests-woods.json", "assets/data/camp/quests-dream.json"}) {
        const std::string text = Files::Read(Files::InProject(file));
        // The look-behind leaves only the value in the match, so "cosmetic": "headgear-16" gives
        // headgear-16. It expects exactly one space after the colon.
        for (const std::string& found : Strings::Pattern(R"((?<="cosmetic": ")[a-z]+-\d+)").FindAll(text)) {
            granted.insert(found);
        }
    }
    const std::string scavenger = Files::Read(Files::InProject("assets/ui/camp/scavenger/Raccoon.qml"));
    // The scavenger's list stands in QML and not in JSON, so it is cut out as text, from its
    // opening bracket to the next closing one.
    const auto list = Strings::Pattern(R"((?<=cosmeticLoot: \[)[^\]]*)").FindAll(scavenger);
    // Stops the test if the list was not found exactly once, since list[0] below needs it.
    ASSERT_EQ(list.size(), 1u);
    for (const std::string& found : Strings::Pattern(R"([a-z]+-\d+)").FindAll(list[0])) granted.insert(found);

    const Json gear = read("assets/data/avatar/gear.json");
    std::set<std::string> requestable;
    for (const RewardItem& item : RewardItem::Requestable()) {
        // Indexed by the kind's number, so the order has to follow RewardItem::Kind. A headgear
        // with the amount 16 becomes headgear-16, the form used in the data files.
        constexpr const char* Names[] = {"", "", "headgear", "armor", "weapon", "offhand"};
        const std::string name = Names[static_cast<int>(item.kind)] + ("-" + std::to_string(item.amount));
        EXPECT_TRUE(gear.contains(name)) << name;
        EXPECT_TRUE(item.MayBeRequested()) << name;
        requestable.insert(name);
    }
    // Compares both ways: gear that the game grants but the server would refuse fails here, and so
    // does gear that may be requested but is granted nowhere.
    EXPECT_EQ(requestable, granted);
    EXPECT_FALSE((RewardItem{RewardItem::Kind::Headgear, 2}.MayBeRequested()));
}

}  // namespace
}  // namespace Tessal
