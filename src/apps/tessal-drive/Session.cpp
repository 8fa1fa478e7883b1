/*
 * Runs one process's part of a script: it creates the engine when first needed, steps it on a
 * simulated clock, and passes its RunState on to the next process at a restart. The Run methods
 * all advance through Step, which also checks for errors after each frame. The engine pointer
 * refers into either the game or the bare engine, and being null means not started. What is not in
 * RunState, such as the cloud and the fault, is made anew in each process.
 */
#include "apps/tessal-drive/Session.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "apps/common/OpenCloud.h"
#include "apps/tessal-drive/Command.h"
#include "base/Files.h"
#include "base/MainQueue.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "game/core/Game.h"

namespace Tessal::Drive {
namespace {

namespace fs = std::filesystem;

/// Not a Files::TemporaryFolder, because it outlives the process that makes it.
std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "tessal-drive-XXXXXX";
    // mkdtemp writes the name it has chosen over the X's in this very buffer, so `path` is the
    // real folder afterwards.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    return path;
}

}  // namespace

// A field that is not archived here does not reach the next process.
void RunState::Fields(Archive& archive) {
    archive("dataFolder", dataFolder);
    archive("serverUrl", serverUrl);
    archive("serverProcess", serverProcess);
    archive("seed", seed);
    archive("width", width);
    archive("height", height);
    archive("development", development);
    archive("verbose", verbose);
    archive("window", window);
    archive("failureShot", failureShot);
    archive("bare", bare);
    archive("link", link);
    archive("zone", zone);
    archive("unixMilliseconds", unixMilliseconds);
    archive("offline", offline);
    archive("storageDown", storageDown);
    archive("clipboard", clipboard);
    archive("temporaryFolder", temporaryFolder);
    archive("restarts", restarts);
    archive("script", script);
    archive("errors", errors);
}

Session::Session(RunState initial) : state(std::move(initial)), fault(std::make_shared<NetworkFault>()) {
    WallClock::SetZone(state.zone);
    WallClock::Set(DateTime::FromUnixMilliseconds(state.unixMilliseconds));
    UpdateNetwork();
    // Empty only in the first process. After a restart the folder is kept, and with it the
    // script's copy of the configuration and any data folder inside it.
    if (state.temporaryFolder.empty()) {
        state.temporaryFolder = MakeTemporaryFolder();
        fs::copy_file(Files::InProject("hosted/config.json"), ConfigFile());
    }
    if (state.dataFolder.empty()) state.dataFolder = state.temporaryFolder + "/data";
}

// Not run by a restart, because execl replaces the process without calling destructors. That is
// how the server and the temporary folder outlast it. The process id stays the same, so the server
// is still a child that waitpid can collect.
Session::~Session() {
    Close();
    if (state.serverProcess != 0 && kill(state.serverProcess, SIGTERM) == 0) waitpid(state.serverProcess, nullptr, 0);
    std::error_code ignored;
    fs::remove_all(state.temporaryFolder, ignored);
}

Engine& Session::Start() {
    if (engine) return *engine;
    // Each process gets its own sequence, yet the same one in every run: seed 1 gives 1, then 2
    // after the first restart.
    Random::Seed(state.seed + state.restarts);
    // The link is taken out of the state as it is passed on, so a later restart does not open it
    // again.
    const EngineOptions options{.version = TESSAL_VERSION,
                                .dataFolder = state.dataFolder,
                                .headless = !state.window,
                                .developmentBuild = state.development,
                                .width = state.width,
                                .height = state.height,
                                .link = std::exchange(state.link, {}),
                                .templateFolders = {Files::InProject("tests/scenarios/templates")}};
    if (state.bare) {
        Game::LoadDefinitions();
        bareEngine = std::make_unique<Engine>(Game::WithIdentity(options));
        engine = bareEngine.get();
    } else {
        game = std::make_unique<Game>(options, GetCloud());
        engine = &game->engine;
    }
    // Comes before the first frame, so that the game finds the text from its start.
    if (!state.clipboard.empty()) Device::CopyToClipboard(std::exchange(state.clipboard, {}));
    Step();
    return *engine;
}

void Session::RequireNotStarted() const {
    if (HasStarted()) Fail("This must come before the game starts: at the top, or right after a restart");
}

Cloud& Session::GetCloud() {
    if (!cloud) {
        cloud = OpenCloud({.dataFolder = state.dataFolder,
                           .hostedFolder = state.temporaryFolder,
                           .serverUrl = state.serverUrl,
                           .fault = fault,
                           .seed = static_cast<std::uint64_t>(state.seed + state.restarts)});
    }
    return *cloud;
}

void Session::RunFrames(int count) {
    Start();
    for (int i = 0; i < count; ++i) Step();
}

void Session::RunSeconds(double seconds) {
    // The condition never holds, so reaching the limit is the normal end and the result is of no
    // interest.
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& holds, double limitSeconds) {
    Start();
    // Frame lengths add up with rounding errors. For 0.1 seconds at 60 frames a second, six frames
    // may sum to just under 0.1, and without the tolerance a seventh would run.
    constexpr double Tolerance = 1e-4;
    const double end = Time::RealNow() + limitSeconds - Tolerance;
    while (!holds()) {
        if (Time::RealNow() >= end) return false;
        Step();
    }
    return true;
}

// Writes into the shared object instead of replacing it, since the cloud was given the pointer
// when it was opened. Being offline is applied last and overrides the storage fault.
void Session::UpdateNetwork() {
    *fault = {};
    if (state.storageDown) *fault = {.effect = NetworkFault::Fail, .storageOnly = true};
    if (state.offline) *fault = {.effect = NetworkFault::Cut};
}

std::string Session::ConfigFile() const {
    return state.temporaryFolder + "/config.json";
}

void Session::SaveScreenshot(const std::string& path) {
    // A bare file name has no parent path, so it is made absolute first to give a folder to
    // create.
    fs::create_directories(fs::absolute(path).parent_path());
    Start().SaveScreenshot(path);
}

void Session::HandOver() {
    Start();
    RepeatingTimer wallClock;
    // The engine's own loop bypasses Step, so this timer moves the wall clock instead.
    wallClock.Start(1, [] { WallClock::Advance(TimeSpan::FromSeconds(1)); });
    engine->Run();
}

void Session::Stop() {
    // Closing comes first, so that errors raised while the game shuts down are checked too.
    Close();
    errors.Check();
}

void Session::Restart() {
    // The device's clipboard outlives the game.
    if (engine) state.clipboard = Device::ClipboardText();
    Stop();
    ++state.restarts;
    state.unixMilliseconds = DateTime::UtcNow().ToUnixMilliseconds();
    const std::string stateFile = state.temporaryFolder + "/resume.json";
    Files::Write(stateFile, ToJsonText(state));

    // Buffered output would be lost when execl replaces the process.
    std::fflush(nullptr);
    const std::string program = fs::read_symlink("/proc/self/exe");
    execl(program.c_str(), program.c_str(), "--resume", stateFile.c_str(), nullptr);
    // Reached only if execl fails, as it does not return otherwise.
    throw std::system_error(errno, std::generic_category(), program);
}

void Session::Step() {
    const double seconds = 1.0 / Time::TargetFrameRate();
    // Whatever the workers were given before this frame arrives in it, however long it took them, and nothing given
    // since, however soon it ends, so every run is the same.
    MainQueue::WaitForWorkers();
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    engine->Step(seconds);
    errors.Check();
}

void Session::Close() {
    // The pointer is cleared before its owner goes. The game is destroyed before the cloud, to
    // which it was given a reference.
    engine = nullptr;
    game.reset();
    bareEngine.reset();
    cloud.reset();
}

DateTime ParseTime(const std::string& text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) Fail("\"{}\" is not a time such as 2026-03-14T09:30", text);
    return *time;
}

void ParseSize(const std::string& text, RunState& state) {
    constexpr int Least = 120;
    constexpr int Most = 8192;
    const std::vector<std::string> sides = Strings::Split(text, "x");
    state.width = Strings::ParseInt(sides.front()).value_or(0);
    state.height = Strings::ParseInt(sides.back()).value_or(0);
    // A side that is not a number has become 0 and fails the lower limit. "540" alone would pass
    // as both first and last side, so the count is checked as well.
    if (sides.size() != 2 || std::min(state.width, state.height) < Least ||
        std::max(state.width, state.height) > Most) {
        Fail("\"{}\" is not a size such as 540x960", text);
    }
}

}  // namespace Tessal::Drive
