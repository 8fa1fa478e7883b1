#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "apps/tessal-drive/ErrorWatch.h"
#include "apps/tessal-drive/ScriptSource.h"
#include "base/DateTime.h"

namespace Tessal {
class Cloud;
class Engine;
class Game;
struct NetworkFault;
}  // namespace Tessal

namespace Tessal::Drive {

/// All that a restart carries into the next process.
struct RunState {
    void Fields(Archive& archive);

    /// Empty for one that lasts only as long as the script.
    std::string dataFolder;
    std::string serverUrl;
    /// A tessal-server that this script started, and ends with it; 0 for none.
    int serverProcess = 0;
    int seed = 1;
    int width = 540;
    int height = 960;
    bool development = false;
    bool verbose = false;
    /// The game is shown on the display, and left to the player once the script has ended.
    bool window = false;
    /// Where a failure leaves a picture of the screen; empty for nowhere.
    std::string failureShot;
    /// The engine runs by itself, with no game in it.
    bool bare = false;
    std::string link;
    std::string zone = "UTC";
    /// Of the wall clock, as the process starts.
    std::int64_t unixMilliseconds = 0;
    bool offline = false;
    bool storageDown = false;
    std::string clipboard;

    /// Removed at the end of the script.
    std::string temporaryFolder;
    int restarts = 0;
    ScriptSource script;
    DeclaredErrors errors;
};

/// The game as one process plays it: without a display, on a simulated clock. The game starts when a command first
/// needs it, so the lines before that can prepare its surroundings.
class Session {
public:
    explicit Session(RunState initial);
    ~Session();

    /// Starts the game unless it has started, and runs its first frame.
    Engine& Start();
    bool HasStarted() const { return engine != nullptr; }
    /// Fails the script once the game has started.
    void RequireNotStarted() const;
    /// Opens the cloud services without starting the game.
    Cloud& GetCloud();

    /// Each of these starts the game, and fails the script on an unexpected error.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `holds`, which is asked before the first. False when that takes more than `limitSeconds`.
    bool RunUntil(const std::function<bool()>& holds, double limitSeconds);

    /// Makes the network what `state` says.
    void UpdateNetwork();
    /// The configuration that the embedded backend serves: this script's own copy of hosted/config.json.
    std::string ConfigFile() const;
    void SaveScreenshot(const std::string& path);

    /// Runs on the real clock until the window is closed.
    void HandOver();
    /// Quits the game as a player would, and closes the cloud services.
    void Stop();
    /// Stops, then replaces this process by one that carries on with the next line.
    [[noreturn]] void Restart();

    RunState state;
    ErrorWatch errors{state.errors};
    /// For faults that `state` does not name. Those end with the process.
    const std::shared_ptr<NetworkFault> fault;

private:
    void Step();
    void Close();

    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<Game> game;
    std::unique_ptr<Engine> bareEngine;
    Engine* engine = nullptr;
};

/// Reads a time in the device's zone, or fails the script.
DateTime ParseTime(const std::string& text);
/// Reads "540x960" into the state, or fails the script.
void ParseSize(const std::string& text, RunState& state);

}  // namespace Tessal::Drive
