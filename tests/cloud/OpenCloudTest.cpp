#include <csignal>
#include <filesystem>

#include "base/Strings.h"
#include "cloud/CloudFixture.h"
#include "sqlite/SqliteConnection.h"

namespace Tessal {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class OpenCloudTest : public testing::Test {
protected:
    ~OpenCloudTest() override {
        MainQueue::WaitForWorkers();
        MainQueue::Clear();
    }

    Files::TemporaryFolder folder;
    CloudSetup setup{.dataFolder = folder.Path(), .fault = std::make_shared<NetworkFault>()};
};

TEST_F(OpenCloudTest, ASecondGameIsKeptOutUntilTheFirstEnds) {
    auto first = OpenCloud(setup);
    EXPECT_THAT([&] { OpenCloud(setup); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(OpenCloud(setup));
}

TEST_F(OpenCloudTest, ANewerDatabaseIsRefusedAndLeftUntouched) {
    for (const char* name : {"/device/embedded/documents.db", "/backend/backend.db"}) {
        const std::string file = folder.Path() + name;
        constexpr const char* FutureSchema[] = {"", "", "", "", "", "", "", "", "CREATE TABLE future (x)"};
        SqliteConnection(file, FutureSchema);
        const std::string before = Files::Read(file);
        EXPECT_THAT([&] { OpenCloud(setup); },
                    ThrowsMessage<SqliteError>(AllOf(HasSubstr(name), HasSubstr("newer version"))));
        EXPECT_EQ(Files::Read(file), before);
    }
}

TEST_F(OpenCloudTest, AnAcknowledgedWriteSurvivesAKill) {
    const auto playAndDie = [&] {
        const auto cloud = OpenCloud(setup);
        const std::string id = Wait(cloud->auth.CreateUser("ann@example.org", "correct horse")).id;
        const CollectionReference results =
            cloud->documents.Collection("users/" + id + "/education/flash_cards/results");
        results.Add({{"correct", 5}});
        Wait(cloud->documents.WaitForPendingWrites());
        *setup.fault = {.effect = NetworkFault::Cut};
        Wait(results.Add({{"correct", 10}}));
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    const auto cloud = OpenCloud(setup);
    EXPECT_EQ(Wait(cloud->documents.Document("users/" + cloud->auth.CurrentUser().value().id).Get()).Data()["stars"],
              3);
}

TEST_F(OpenCloudTest, AServerNeedsASafeUrlAndAStorageKeyAndGetsNoOtherSession) {
    {
        const auto embedded = OpenCloud(setup);
        Wait(embedded->auth.CreateUser("ann@example.org", "correct horse"));
    }
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "ftp://localhost", "localhost:80"}) {
        setup.serverUrl = url;
        EXPECT_THROW(OpenCloud(setup), std::invalid_argument) << url;
    }
    setup.serverUrl = "http://localhost:1/";
    EXPECT_THAT([&] { OpenCloud(setup); }, ThrowsMessage<std::runtime_error>(HasSubstr("TESSAL_STORAGE_KEY")));

    Files::Write(folder.Path() + "/storage-key", "id:secret\n");
    const auto remote = OpenCloud(setup);
    EXPECT_EQ(remote->storageKey.secret, "secret");
    EXPECT_FALSE(remote->auth.CurrentUser());
    EXPECT_THROW(Wait(remote->config.FetchAndActivate()), ConnectionError);
}

TEST_F(OpenCloudTest, ThePublishedPassPaysForTheWholeStore) {
    const auto cloud = OpenCloud(setup);
    Wait(cloud->config.FetchAndActivate());
    for (const char* key : {"debug_versions", "debug_user_ids", "debug_nicknames"})
        EXPECT_EQ(cloud->config.GetString(key), "");
    EXPECT_EQ(Strings::Split(cloud->config.GetString("stars_to_advance_ranks"), ",").size(), 17u);

    Wait(cloud->auth.CreateUser("ann@example.org", "correct horse"));
    Wait(cloud->functions.Call("starpass-syncLevelRewards", {{"level", 100}}));
    for (const Json& offer : ParseJson(cloud->config.GetString("store_items"))) {
        EXPECT_EQ(CodeOf(cloud->functions.Call("store-tryBuyItem", offer)), StatusCode::Ok) << offer;
    }
}

TEST_F(OpenCloudTest, TelemetryGoesToRotatingFiles) {
    const auto cloud = OpenCloud(setup);
    cloud->telemetry.SetCrashKey("starString", "5,10");
    cloud->telemetry.ReportException(std::runtime_error("two\nlines"));
    const Json report = ParseJson(Files::Read(folder.Path() + "/telemetry/crashes.jsonl"));
    EXPECT_EQ(report["message"], "two\nlines");
    EXPECT_EQ(report["keys"]["starString"], "5,10");

    for (int i = 0; i < 100; ++i) cloud->telemetry.SendEngineEvent("event", {{"tag", std::string(100'000, 'x')}});
    std::uintmax_t bytes = 0;
    for (const std::string& file : Files::List(folder.Path() + "/telemetry", ".jsonl"))
        bytes += std::filesystem::file_size(file);
    EXPECT_THAT(bytes, testing::AllOf(testing::Gt(1'000'000u), testing::Lt(4'000'000u)));
}

}  // namespace
}  // namespace Tessal
