#include <csignal>
#include <optional>
#include <string>

#include <sys/resource.h>

#include "backend/storage/PostgresConnection.h"
#include "cloud/CloudFixture.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using enum StatusCode;

OVER_BOTH_TRANSPORTS(OfflineContract);

/// No file of this process can grow while it exists.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
};

/// A PostgreSQL database that refuses every new row or version of a row with the server's own error for a full disk,
/// while it exists. The server writes its files as another process, so they cannot be made to fill up from here; and a
/// real full disk fails a write only when that write needs a new page, which no test can arrange.
class FullDatabase {
public:
    explicit FullDatabase(std::string url) : url(std::move(url)) {
        PostgresConnection(this->url).ExecuteScript(R"(
            CREATE FUNCTION tessal_disk_full() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN
                RAISE EXCEPTION 'could not extend file: No space left on device' USING ERRCODE = 'disk_full';
            END $$;
            CREATE TRIGGER tessal_disk_full BEFORE INSERT OR UPDATE ON documents
                FOR EACH ROW EXECUTE FUNCTION tessal_disk_full();)");
    }
    ~FullDatabase() {
        PostgresConnection(url).ExecuteScript(
            "DROP TRIGGER tessal_disk_full ON documents; DROP FUNCTION tessal_disk_full()");
    }
    FullDatabase(const FullDatabase&) = delete;
    FullDatabase& operator=(const FullDatabase&) = delete;

private:
    std::string url;
};

TEST_P(OfflineContract, AWriteCountsOnceThroughRestartsAndLostReplies) {
    TestDevice& ann = NewPlayer("ann");
    int numRounds = 0;
    for (const auto effect :
         {NetworkFault::Cut, NetworkFault::LoseReply, NetworkFault::Fail, NetworkFault::LoseReply}) {
        *ann.fault = {.effect = effect};
        for (int i = 0; i < 12; ++i, ++numRounds) {
            ann.Answer(5);
            ann->documents.Document("ombervale/frontier/leaderboard/" + ann.UserId())
                .Merge({{"userId", ann.UserId()}, {"total", FieldValue::Increment(2)}});
        }
        EXPECT_NE(CodeOf(ann->documents.WaitForPendingWrites()), Ok);
        ann.Restart();
    }
    *ann.fault = {};
    EXPECT_EQ(ann.Read(ann.UserPath())["stars"], numRounds);
    const Json board = ParseJson(ann.Call("ombervale-getFrontierLeaderboard").get<std::string>());
    EXPECT_EQ(board["leaderboard"][0]["total"], 2 * numRounds);
}

TEST_P(OfflineContract, WritesAreRetriedUnaskedAndOutlastAnImmediateQuit) {
    TestDevice& ann = NewPlayer("ann");
    TestDevice& bo = NewPlayer("bo");
    *ann.fault = {.effect = NetworkFault::Cut};
    ann.Answer(10);
    ann.Restart();
    Wait(Delay(100));
    EXPECT_EQ(bo.Read(ann.UserPath()), nullptr);
    *ann.fault = {};
    Wait(Delay(40));
    EXPECT_EQ(bo.Read(ann.UserPath())["stars"], 2);
}

TEST_P(OfflineContract, AReadFallsBackOnTheCopyAndNeverGuesses) {
    TestDevice& ann = NewPlayer("ann");
    const std::string saga = ann.UserPath("games/saga");
    const std::string absent = ann.UserPath("games/absent");
    const std::string unseen = ann.UserPath("games/unseen");
    ann->documents.Document(saga).Merge({{"gold", 1}, {"name", "Ann"}});
    EXPECT_EQ(ann.Read(absent), nullptr);

    for (const NetworkFault& fault :
         {NetworkFault{.effect = NetworkFault::Cut}, {.effect = NetworkFault::Fail}, {.delay = 60s}}) {
        *ann.fault = fault;
        ann->documents.Document(saga).Merge({{"gold", FieldValue::Increment(1)}});
        ann->documents.Document(unseen).Merge({{"part", 1}});
        ann.Restart();
        EXPECT_EQ(ann.Read(saga)["name"], "Ann");
        EXPECT_EQ(ann.Read(absent), nullptr);
        EXPECT_THROW(ann.Read(unseen), CloudError);
        EXPECT_THROW(Wait(ann->documents.Collection(ann.UserPath("games")).Get()), CloudError);
    }
    EXPECT_EQ(ann.Read(saga)["gold"], 4);

    *ann.fault = {.effect = NetworkFault::Cut, .route = std::string(Endpoint::Commit)};
    EXPECT_EQ(ann.Read(unseen), (Json{{"part", 1}}));
}

TEST_P(OfflineContract, ASlowReadDoesNotPutAnOlderCopyBack) {
    TestDevice& ann = NewPlayer("ann");
    const DocumentReference saga = ann->documents.Document(ann.UserPath("games/saga"));
    saga.Set({{"gold", 1}});
    ann.Sync();

    *ann.fault = {.replyDelay = 2s, .route = std::string(Endpoint::GetDocument)};
    const Task<DocumentSnapshot> slowRead = saga.Get();
    Wait(Delay(1));
    saga.Set({{"gold", 2}});
    ann.Sync();
    EXPECT_EQ(Wait(slowRead).Data()["gold"], 1);

    *ann.fault = {.effect = NetworkFault::Cut};
    EXPECT_EQ(ann.Read(saga.Path())["gold"], 2);
}

TEST_P(OfflineContract, AWriteWaitsForTheAccountThatMadeIt) {
    TestDevice& device = NewPlayer("ann");
    const std::string annPath = device.UserPath();
    *device.fault = {.effect = NetworkFault::Cut};
    device.Answer(15);
    device->auth.SignOut();
    EXPECT_THROW(device->documents.Document(annPath).Merge({{"a", 1}}), CloudError);
    Wait(Delay(1));

    *device.fault = {};
    Wait(device->auth.CreateUser("bo@example.org", Password));
    Wait(Delay(60));
    EXPECT_EQ(device.Read(annPath), nullptr);
    EXPECT_EQ(device.Read(device.UserPath()), nullptr);

    Wait(device->auth.SignIn("ann@example.org", Password));
    EXPECT_EQ(device.Read(annPath)["stars"], 3);
}

TEST_P(OfflineContract, AFunctionFollowsThePendingWrites) {
    TestDevice& ann = NewPlayer("ann");
    *ann.fault = {.effect = NetworkFault::Cut, .route = std::string(Endpoint::Commit)};
    ann.Answer(5);
    const auto call = ann->functions.Call("players-setNickname", {{"nickname", "Ann"}});
    EXPECT_THROW(Wait(call), ConnectionError);
    EXPECT_NE(CodeOf(call), Unavailable);

    *ann.fault = {};
    EXPECT_THAT(ann.Call("challenges-getPlayerLeaderboardV2").get<std::string>(),
                HasSubstr(R"("nickname":"","stars":1)"));
}

TEST_P(OfflineContract, AFullDiskIsReportedAndLosesNothing) {
    TestDevice& ann = NewPlayer("ann");
    const std::string token = TokenOf("ann");
    ann.Sync();
    {
        const FullDisk full;
        std::optional<FullDatabase> fullDatabase;
        if (GetParam() == Via::Postgres) fullDatabase.emplace(DatabaseUrl());
        ann.Answer(5);
        EXPECT_EQ(CodeOf(ann->functions.Call("players-deletePlayer", {})), ResourceExhausted);
        EXPECT_EQ(CodeOf(Send(Request::Post("/v1/functions/players-setNickname", {{"nickname", "Ann"}}, token))),
                  Internal);
    }
    EXPECT_THAT(errors.Take(), Contains(HasSubstr("Could not save on this device")));
    EXPECT_EQ(ann.Read(ann.UserPath()), (Json{{"stars", 1}, {"challengeStars", {{"2026-03", 1}}}}));
}

// Only on PostgreSQL can the server's database be full while the device's own disk is not.
using OnPostgres = CloudFixture;
INSTANTIATE_TEST_SUITE_P(Cloud, OnPostgres, testing::Values(Via::Postgres),
                         [](const auto& info) { return ViaName(info.param); });

TEST_P(OnPostgres, AFullDatabaseRefusesWholeFunctionsAndTheDeviceSendsItsWritesLater) {
    TestDevice& ann = NewPlayer("ann");
    const std::string token = TokenOf("ann");
    ann.Call("players-setNickname", {{"nickname", "Ann"}});
    ann.Answer(5);
    ann.Sync();
    const std::string stored = StoredText();
    {
        const FullDatabase full(DatabaseUrl());
        ann.Answer(5);
        EXPECT_EQ(CodeOf(ann->documents.WaitForPendingWrites()), Internal);
        // Each deletes rows before it needs a new one, which a full disk refuses.
        EXPECT_EQ(CodeOf(Send(Request::Post("/v1/functions/players-setNickname", {{"nickname", "Annie"}}, token))),
                  Internal);
        EXPECT_EQ(CodeOf(Send(Request::Post("/v1/functions/players-deletePlayer", Json::object(), token))), Internal);
        EXPECT_EQ(StoredText(), stored);
    }
    EXPECT_THAT(errors.Take(), Contains(HasSubstr("No space left on device")));
    ann.Sync();
    EXPECT_THAT(ann.Call("challenges-getPlayerLeaderboardV2").get<std::string>(),
                HasSubstr(R"("nickname":"Ann","stars":2)"));
}

}  // namespace
}  // namespace Tessal
