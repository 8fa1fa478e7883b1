/*
 * Runs the whole game headless, in the test's own process, against a cloud kept in local folders.
 * Launch must come first, since the other steps use the game and cloud it makes. Time moves only
 * as frames are stepped, and a test sees and taps the screen through the inspector and the
 * pointer. The folders outlast a launch, so launching again starts from what was stored before.
 */
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include "apps/common/OpenCloud.h"
#include "base/Lists.h"
#include "base/MainQueue.h"
#include "base/Strings.h"
#include "engine/Inspector.h"
#include "engine/input/Pointer.h"
#include "game/core/Game.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

// The text must match in full, unlike in Shows, where a part is enough. The first match wins.
std::optional<Inspector::Sighting> FindControl(std::string_view text) {
    for (const Inspector::Sighting& seen : Inspector::Look()) {
        if (seen.kind == Inspector::Sighting::Kind::Button && seen.reachable && seen.text == text) return seen;
    }
    return std::nullopt;
}

}  // namespace

GameTest::GameTest() : fault(std::make_shared<NetworkFault>()) {
    Log::SetConsoleLevel(Log::Level::Warning);
    // The test gets its own copy of the configuration, so SetConfig leaves the project's file
    // alone.
    Files::Write(hostedFolder.Path() + "/config.json", Files::Read(Files::InProject("hosted/config.json")));
}

GameTest::~GameTest() {
    // The game goes first, so that errors logged while it shuts down are caught by the check too.
    game.reset();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

void GameTest::Launch() {
    // The game holds a reference to the cloud, so it must go before the cloud does.
    game.reset();
    cloud.reset();
    cloud =
        OpenCloud({.dataFolder = dataFolder.Path(), .hostedFolder = hostedFolder.Path(), .fault = fault, .seed = 1});
    const EngineOptions options{
        .dataFolder = dataFolder.Path(), .headless = true, .templateFolders = {Files::InProject("tests/templates")}};
    game = std::make_unique<Game>(options, *cloud);
}

void GameTest::LaunchToTitle() {
    Launch();
    RunUntil([] { return App::initialized && FindControl("Log In"); });
    RunSeconds(1);
}

void GameTest::Register() {
    Await(cloud->auth.CreateUser("ann@example.com", "correct horse"));
    App::save->InitializePreRegistrationData();
    App::save->RegisterBase(0, 0);
    RunSeconds(1.5);
    // Returns only once the new records are written, so a test may launch again straight away.
    Await(cloud->documents.WaitForPendingWrites());
}

void GameTest::Resume() {
    game->engine.SetPaused(true);
    game->engine.SetPaused(false);
}

void GameTest::SetConfig(const std::string& key, const std::optional<std::string>& value) {
    const std::string path = hostedFolder.Path() + "/config.json";
    Json config = ParseJson(Files::Read(path));
    // No value removes the key, while an empty string would be stored as one.
    if (value) {
        config[key] = *value;
    } else {
        config.erase(key);
    }
    Files::Write(path, DumpJson(config));
}

void GameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Work done in the background is finished before each step, so its results don't depend on
        // how fast the threads run.
        MainQueue::WaitForWorkers();
        game->engine.Step(FrameSeconds);
    }
}

void GameTest::RunSeconds(double seconds) {
    // Rounds to whole frames, so less than half a frame runs none.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

void GameTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (int frame = 0; !condition(); ++frame) {
        // The limit counts game time, not real time. A condition that already holds runs no
        // frames.
        if (frame * FrameSeconds > limitSeconds) throw std::runtime_error("What the test waits for did not happen");
        RunFrames();
    }
}

bool GameTest::Shows(std::string_view text) const {
    return Any(Inspector::Look(), [&](const Inspector::Sighting& seen) {
        return seen.onScreen && seen.reachable && Strings::Contains(seen.text, text);
    });
}

void GameTest::RunUntilShown(std::string_view text) {
    RunUntil([&] { return Shows(text); });
}

void GameTest::Tap(const SceneObject& object) {
    // The tap goes to whatever takes input at the object's centre, which may be something lying
    // over it.
    const Vec2 point = object.ScreenRect().Center();
    Pointer::Press(point);
    Pointer::Release(point);
    RunFrames();
}

void GameTest::Tap(std::string_view text) {
    const auto control = FindControl(text);
    if (!control) throw std::runtime_error("There is no control to tap that says " + std::string(text));
    Tap(control->object);
}

}  // namespace Tessal
