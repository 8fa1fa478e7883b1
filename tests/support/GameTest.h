#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/core/App.h"
#include "support/LoggedErrors.h"

namespace Tessal {

class Engine;
class Game;
struct NetworkFault;

/// The whole game without a display, as a release build on a fresh data folder and the embedded backend. Nothing runs
/// before Launch or LaunchToTitle. A logged error that the test does not take fails it.
class GameTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30;

    GameTest();
    ~GameTest() override;

    /// Starts the game, or starts it again on the same data. The templates in tests/templates are there too.
    void Launch();
    /// The same, until the title takes taps: App's services exist, and nobody is signed in.
    void LaunchToTitle();
    /// From the title: makes an account that learns Spanish, and waits until its first records are written.
    void Register();
    /// Sends the game to the background and brings it back.
    void Resume();
    /// Changes the remote configuration that the next fetch gets. Without a value it removes the key.
    void SetConfig(const std::string& key, const std::optional<std::string>& value);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Throws when `condition` does not hold in time.
    void RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Whether a player could read a text that has `text` in it.
    bool Shows(std::string_view text) const;
    void RunUntilShown(std::string_view text);
    void Tap(const SceneObject& object);
    /// Taps the control with this text. Throws when a player could not.
    void Tap(std::string_view text);

    Files::TemporaryFolder dataFolder;
    LoggedErrors errors;
    /// Set it at any time to cut, delay or fail requests.
    const std::shared_ptr<NetworkFault> fault;
    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<Game> game;

private:
    Files::TemporaryFolder hostedFolder;
};

}  // namespace Tessal
