/*
 * Builds the world of one cloud test: a backend with its storage, config and folders, and the
 * devices that talk to it. The parameter picks the arrangement: either an EmbeddedTransport takes
 * the storage and options, or a Backend runs behind an HttpServer and is reached over HTTP. The
 * devices share that transport, but each wraps it in a FaultyTransport, so a test can disturb one
 * device's network alone. Tests then act through a TestDevice, or through Send where no device
 * should be involved.
 */
#include "cloud/CloudFixture.h"

#include "apps/common/EmbeddedTransport.h"
#include "backend/storage/PostgresStorage.h"
#include "backend/storage/SqliteStorage.h"
#include "cloud/transport/HttpTransport.h"

namespace Tessal {
namespace {

// The value of store_items is a string that itself holds JSON, while the two reward entries are
// plain JSON.
constexpr const char* TestConfig = R"({
    "stars_to_advance_ranks": "5,10,20,30,40,50,60,70,80,90,100,110,120,130,140,150,0",
    "level_rewards": {"tiers": [
        {"level": 2, "freeReward": "gold:100", "premiumReward": "ludo:95"},
        {"level": 4, "freeReward": "weapon:7", "premiumReward": "ludo:20"}]},
    "store_items": "[{\"typeId\": 2, \"itemId\": 8, \"cost\": 60}, {\"typeId\": 5, \"itemId\": 3, \"cost\": 100}]",
    "referral_rewards": [{"referrals": 1, "reward": "armor:16"}, {"referrals": 3, "reward": "offhand:15"}]
})";

}  // namespace

TestDevice::TestDevice(Cloud::Options deviceOptions) : options(std::move(deviceOptions)) {
    // The wrapper is stored in options before the first Cloud is built, so each Restart uses it
    // again and a fault that was set still applies.
    options.transport = std::make_shared<FaultyTransport>(options.transport, fault);
    Restart();
}

std::string TestDevice::UserPath(const std::string& below) const {
    return "users/" + UserId() + (below.empty() ? "" : "/" + below);
}

void TestDevice::Restart() {
    // The old Cloud must be gone before the new one opens the same device folder. The assignment
    // alone would build the new one first.
    cloud.reset();
    cloud = std::make_unique<Cloud>(options);
}

Json TestDevice::Read(const std::string& path) const {
    const DocumentSnapshot snapshot = Wait(cloud->documents.Document(path).Get());
    // A document that does not exist gives a null Json, which a test can compare with nullptr.
    return snapshot.Exists() ? snapshot.Data() : Json();
}

Json TestDevice::Call(const std::string& name, Json arguments) const {
    return Wait(cloud->functions.Call(name, std::move(arguments)));
}

void TestDevice::Answer(int numCorrect) const {
    // The result of Add is not awaited, so the write may still be under way when this returns.
    cloud->documents.Collection(UserPath("education/flash_cards/results")).Add({{"correct", numCorrect}});
}

CloudFixture::CloudFixture() {
    Log::SetConsoleLevel(Log::Level::Error);
    WallClock::Set({DateTime::Zone::Utc, 2026, 3, 10, 12});
    Files::Write(PathOf("config.json"), TestConfig);
    // Leaves transport null, which SetUp turns into a failed test with a message.
    if (GetParam() == Via::Postgres && !database.Exists()) return;
    std::unique_ptr<Storage> storage;
    if (GetParam() == Via::Postgres) {
        storage = std::make_unique<PostgresStorage>(database.Url());
    } else {
        storage = std::make_unique<SqliteStorage>(PathOf("backend.db"));
    }
    // The origin is given as a function because the server that supplies it is made after these
    // options.
    const BackendOptions options{.configFile = PathOf("config.json"),
                                 .bucketsFolder = PathOf("buckets"),
                                 .storageKey = storageKey,
                                 .outboxFolder = PathOf("outbox"),
                                 .linkOrigin = [this] { return origin; },
                                 .acceptsLocalProvider = GetParam() == Via::Embedded};
    if (GetParam() == Via::Embedded) {
        transport = std::make_shared<EmbeddedTransport>(std::move(storage), options);
        return;
    }
    backend = std::make_unique<Backend>(std::move(storage), options);
    server = std::make_unique<HttpServer>(HttpServerOptions{.numThreads = 8});
    origin = server->Origin();
    // The handler uses backend, which therefore has to exist before the server starts.
    server->Start([this](const Request& request) { return backend->Handle(request, DateTime::UtcNow()); });
    transport = std::make_shared<HttpTransport>();
}

void CloudFixture::SetUp() {
    if (!transport) GTEST_FAIL() << TestDatabase::Missing;
}

CloudFixture::~CloudFixture() {
    // Devices go first, so that none gives out new work. What the workers still had is then waited
    // for, and what is left in the queue is dropped unrun.
    devices.clear();
    MainQueue::WaitForWorkers();
    MainQueue::Clear();
    WallClock::UseRealTime();
    // An error that a test expects must be taken by the test itself, or it fails here.
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TestDevice& CloudFixture::NewDevice() {
    // The number of devices made so far names the folder: device0, then device1.
    const std::string deviceFolder = PathOf("device" + std::to_string(devices.size()));
    return *devices.emplace_back(std::make_unique<TestDevice>(Cloud::Options{
        .transport = transport, .origin = origin, .deviceFolder = deviceFolder, .telemetryFolder = deviceFolder}));
}

TestDevice& CloudFixture::NewPlayer(const std::string& name) {
    TestDevice& device = NewDevice();
    Wait(device->auth.CreateUser(name + "@example.org", Password));
    return device;
}

// Goes past the devices, so no session or fault of theirs applies, and a token has to be part of
// the request.
Reply CloudFixture::Send(Request request) {
    request.origin = origin;
    return Wait(transport->Send(std::move(request)));
}

// Signs in afresh and returns the new session's token; the player must have been made with
// NewPlayer's address and password.
std::string CloudFixture::TokenOf(const std::string& name) {
    return Send(Request::Post(Endpoint::SignIn, {{"address", name + "@example.org"}, {"password", Password}}))
        .ToJson()["token"];
}

// Replaces or adds one key in the file that the backend was given as its configFile, and keeps the
// others.
void CloudFixture::Configure(const std::string& key, const Json& value) {
    Json config = ParseJson(Files::Read(PathOf("config.json")));
    config[key] = value;
    Files::Write(PathOf("config.json"), config.dump());
}

// Opens the same database a second time, beside the backend's own storage, and returns its
// contents as text.
std::string CloudFixture::StoredText() const {
    if (GetParam() == Via::Postgres) return PostgresStorage(database.Url()).Dump();
    return SqliteStorage(PathOf("backend.db")).Dump();
}

// RunUntilDone does not throw when the task fails; await_resume does. A CloudError is returned, an
// error of another type passes on to the caller, and success gives Ok.
CloudError ErrorOf(const AnyTask& task) {
    MainQueue::RunUntilDone(task);
    try {
        task.await_resume();
    } catch (const CloudError& error) {
        return error;
    }
    return {StatusCode::Ok, ""};
}

StatusCode CodeOf(const Reply& reply) {
    try {
        reply.ThrowIfFailed();
    } catch (const CloudError& error) {
        return error.Code();
    }
    return StatusCode::Ok;
}

}  // namespace Tessal
