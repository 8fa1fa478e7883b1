/*
 * Runs two servers in one process on a single PostgreSQL database and checks that what may happen
 * once does so when both are asked at the same moment. The fixture builds the servers on one
 * config file, signs players up through server 0 and reads documents through server 1, so a plain
 * check already crosses between them. The racing tests build closures that post a request to a
 * given server, let Race release them together, and then judge the status codes along with the
 * stored documents. The last test races nothing: it reads a leaderboard on server 1 before and
 * after a deletion on server 0.
 */
#include <barrier>
#include <thread>

#include <gmock/gmock.h>

#include "backend/Backend.h"
#include "backend/storage/PostgresStorage.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "protocol/Write.h"
#include "support/TestDatabase.h"

namespace Tessal {
namespace {

using testing::Each;
using testing::Eq;
using testing::Not;

// The purchase test repeats both offers, 100 for item 3 of type 5 and 60 for item 8 of type 2, and
// counts from a balance of 100 after reaching level 2, so changes here have to be carried there.
// The value of store_items is itself JSON inside a string, hence its escaped quotes.
constexpr const char* Config = R"({
    "level_rewards": {"tiers": [{"level": 2, "freeReward": "gold:100", "premiumReward": "ludo:95"}]},
    "store_items": "[{\"typeId\": 2, \"itemId\": 8, \"cost\": 60}, {\"typeId\": 5, \"itemId\": 3, \"cost\": 100}]"
})";

/// Two servers on one PostgreSQL database, each with its own connections, as two machines would have.
class SharedDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_FAIL returns from SetUp, and GoogleTest then skips the test body, which would
        // otherwise use servers that are still null.
        if (!database.Exists()) GTEST_FAIL() << TestDatabase::Missing;
        Files::Write(folder.Path() + "/config.json", Config);
        for (auto& server : servers) {
            server = std::make_unique<Backend>(std::make_unique<PostgresStorage>(database.Url()),
                                               BackendOptions{.configFile = folder.Path() + "/config.json",
                                                              .outboxFolder = folder.Path() + "/outbox"});
        }
    }

    // Calls Handle directly, with no HTTP between. Race reaches this from many threads at once,
    // which only read the array of servers.
    Reply Post(int server, std::string_view path, const Json& body, const std::string& token = "") {
        return servers[server]->Handle(Request::Post(path, body, token), DateTime::UtcNow());
    }

    Json Call(int server, const std::string& name, const Json& arguments, const std::string& token) {
        return Post(server, "/v1/functions/" + name, arguments, token).ToJson();
    }

    /// Signs up on the first server and gives the session.
    Json SignUp(const std::string& name) {
        // The name becomes the address, so a test that signs up several players gives them
        // different names.
        return Post(0, Endpoint::CreateAccount, {{"address", name + "@example.org"}, {"password", "correct horse"}})
            .ToJson();
    }

    // `below` is appended as it stands, so it is either empty, for the user's own document, or
    // starts with a slash.
    Json Read(const Json& session, const std::string& below = "") {
        const std::string path = "users/" + session["userId"].get<std::string>() + below;
        return Post(1, Endpoint::GetDocument, {{"path", path}}, session["token"]).ToJson()["fields"];
    }

    /// Sends each request from a thread of its own, alternately to each server, all at the same moment, and gives the
    /// status codes of their replies.
    std::vector<StatusCode> Race(const std::vector<std::function<Reply(int server)>>& requests) {
        // Sized before the threads start, so that each one writes an element of its own and needs
        // no lock.
        std::vector<StatusCode> codes(requests.size());
        std::barrier start(static_cast<std::ptrdiff_t>(requests.size()));
        {
            // Leaving this block joins the threads, so the codes are complete before they are
            // returned, and nothing captured by reference is gone while a thread still runs.
            std::vector<std::jthread> threads;
            for (std::size_t i = 0; i < requests.size(); ++i) {
                threads.emplace_back([&, i] {
                    start.arrive_and_wait();
                    // Only a CloudError becomes a code. Another exception would leave the thread's
                    // function and end the program.
                    try {
                        // Even requests go to server 0 and odd ones to server 1. Callers vary what
                        // they send by `i % 4 < 2`, so that both servers get both variants.
                        requests[i](static_cast<int>(i % 2)).ThrowIfFailed();
                        codes[i] = StatusCode::Ok;
                    } catch (const CloudError& error) {
                        codes[i] = error.Code();
                    }
                });
            }
        }
        return codes;
    }

    // Members are destroyed in reverse, so the servers go before the database and the folder that
    // they use.
    Files::TemporaryFolder folder;
    TestDatabase database;
    std::unique_ptr<Backend> servers[2];
};

TEST_F(SharedDatabaseTest, OfPlayersOnTwoServersRacingForANicknameOneGetsIt) {
    std::vector<Json> players;
    for (int i = 0; i < 8; ++i) players.push_back(SignUp("player" + std::to_string(i)));
    for (const std::string nickname : {"Ann", "Bo", "Cy"}) {
        std::vector<std::function<Reply(int)>> requests;
        for (std::size_t i = 0; i < players.size(); ++i) {
            // Spelt in another case by half of them, which is the same nickname.
            const std::string spelling = i % 4 < 2 ? nickname : Strings::ToUpper(nickname);
            requests.push_back([&, i, spelling](int server) {
                return Post(server, "/v1/functions/players-setNickname", {{"nickname", spelling}}, players[i]["token"]);
            });
        }
        const std::vector<StatusCode> codes = Race(requests);
        EXPECT_EQ(std::ranges::count(codes, StatusCode::Ok), 1) << nickname;
        // One success and seven of this refusal make up the eight requests, which leaves no room
        // for another error.
        EXPECT_EQ(std::ranges::count(codes, StatusCode::AlreadyExists), 7) << nickname;
    }
    // The winner of one round may win again and change nickname, so three rounds leave between one
    // and three players with one.
    int numNamed = 0;
    for (const Json& player : players) numNamed += Read(player).contains("nickname");
    EXPECT_LE(numNamed, 3);
    EXPECT_GE(numNamed, 1);
}

TEST_F(SharedDatabaseTest, PurchasesOnTwoServersRacingForTheSameLudosAreChargedOnce) {
    struct Case {
        Json firstOffer, secondOffer;
    };
    const Json shield{{"typeId", 5}, {"itemId", 3}, {"cost", 100}};
    const Json hat{{"typeId", 2}, {"itemId", 8}, {"cost", 60}};
    for (const auto& [first, second] : {Case{shield, shield}, Case{shield, hat}, Case{hat, hat}}) {
        // Gives the three cases the names ann13, ann03 and ann18, so that each starts with a new
        // account and a full balance.
        const Json ann = SignUp("ann" + std::to_string(first == second) + first["itemId"].dump());
        Call(0, "starpass-syncLevelRewards", {{"level", 2}}, ann["token"]);
        std::vector<std::function<Reply(int)>> requests;
        for (int i = 0; i < 8; ++i) {
            requests.push_back([&, i](int server) {
                return Post(server, "/v1/functions/store-tryBuyItem", i % 4 < 2 ? first : second, ann["token"]);
            });
        }
        const std::vector<StatusCode> codes = Race(requests);
        const Json inventory = Read(ann, "/player/inventory");
        // From 100, the shield leaves 0 and the hat leaves 40, and neither pays for another offer,
        // so exactly one of the eight requests can succeed.
        const std::int64_t spent = 100 - inventory["ludos"].get<std::int64_t>();
        // Either can be paid for, not both, and each only once.
        EXPECT_EQ(std::ranges::count(codes, StatusCode::Ok), 1);
        EXPECT_TRUE(spent == first["cost"] || spent == second["cost"]) << spent;
        EXPECT_THAT(codes, Each(testing::AnyOf(Eq(StatusCode::Ok), Eq(StatusCode::AlreadyExists),
                                               Eq(StatusCode::FailedPrecondition))));
        // The costs differ, so the amount spent tells which offer was bought. If 60 went in the
        // mixed case, item 8 is in the headgear once and item 3 is not in the offhands.
        for (const Json& offer : {first, second}) {
            const Json& list = inventory[offer["typeId"] == 5 ? "offhands" : "headgear"];
            EXPECT_EQ(std::ranges::count(list, offer["itemId"]), spent == offer["cost"] ? 1 : 0);
        }
    }
}

TEST_F(SharedDatabaseTest, ABatchSentToBothServersAtOnceCountsItsStarsOnce) {
    const Json ann = SignUp("ann");
    const std::string results = "users/" + ann["userId"].get<std::string>() + "/education/flash_cards/results/";
    for (std::int64_t sequence = 1; sequence <= 3; ++sequence) {
        const Json writes = WritesToJson({{Write::Kind::Set, results + std::to_string(sequence), {{"correct", 5}}}});
        const Json batch{{"stream", "phone"}, {"sequence", sequence}, {"writes", writes}};
        std::vector<std::function<Reply(int)>> requests(8, [&](int server) {
            return Post(server, Endpoint::Commit, {{"batches", Json::array({batch})}}, ann["token"]);
        });
        // A server that has one of them under way tells the others to try again, which the device does.
        const std::vector<StatusCode> codes = Race(requests);
        EXPECT_THAT(codes, Each(testing::AnyOf(Eq(StatusCode::Ok), Eq(StatusCode::ResourceExhausted))));
        // The check above would also pass if every server had refused, so one success is required.
        // Several may report it, and the stars show that the batch was counted once.
        EXPECT_THAT(codes, testing::Contains(StatusCode::Ok));
        EXPECT_EQ(Read(ann)["stars"], sequence);
    }
}

TEST_F(SharedDatabaseTest, ADeletedPlayerLeavesTheBoardsThatEveryServerKeeps) {
    const Json ann = SignUp("ann");
    const std::string userId = ann["userId"];
    const Json writes = WritesToJson(
        {{Write::Kind::Set, "ombervale/frontier/leaderboard/" + userId, {{"userId", userId}, {"total", 2}}}});
    Post(0, Endpoint::Commit, {{"batches", {{{"stream", "phone"}, {"sequence", 1}, {"writes", writes}}}}}, ann["token"])
        .ThrowIfFailed();
    // The board is asked for with bo's token, since ann's account is gone by the second time.
    const Json bo = SignUp("bo");
    const auto board = [&](int server) {
        return Call(server, "ombervale-getFrontierLeaderboard", Json::object(), bo["token"])["result"]
            .get<std::string>();
    };
    // Reads the board on server 1 before the deletion, so that a board kept there already holds
    // ann. Otherwise the last check could pass on one that never showed her.
    ASSERT_THAT(board(1), testing::HasSubstr(userId));

    Call(0, "players-deletePlayer", Json::object(), ann["token"]);
    EXPECT_THAT(board(1), Not(testing::HasSubstr(userId)));
}

}  // namespace
}  // namespace Tessal
