#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Spawn.h"
#include "base/Files.h"

namespace Tessal {
namespace {

/// A new player's story, past the tutorials, on Home after sign-in.
constexpr const char* SignedIn = R"(account ann@example.com
story ready
wait 1
restart
until "Choose the name that other players see" 15
type NicknameSelect/textField/field "Ann"
tap Save
until-not "Choose the name that other players see" 5
until Play 10
)";
constexpr const char* CampAndHome = "tap Play\nuntil-scene Camp 20\nwait 4\ntap PlatformOpener\nuntil Play 10\n";
/// A route's first battle won, back on its map.
constexpr const char* Battle = R"(seed 4
account ann@example.com
story ready 3 1
start-story
until-scene Camp
wait 2
tap Adventure
until "Emerald Acres"
wait 1
tap "Emerald Acres"
until "Search for weapons"
tap "Search for weapons"
reseed 17
tap "Set Out"
until-scene Adventure
until Battle 10
include steps/win-node.play
)";
constexpr const char* MapCampAndHome = R"(wait 3
tap campButton
until "Return to Camp"
wait 0.5
tap OK
until-scene Camp 15
wait 3
tap PlatformOpener
until Play 10
)";

struct Screen {
    const char* name;
    std::string script;
    /// Share of a core, in percent; 0 for none.
    double goal;
};

const Screen screens[] = {
    {"the title", "wait 6\n", 1},
    {"Home after launch", SignedIn, 5},
    {"a still menu: the settings over Home",
     std::string(SignedIn) + "tap HomePage/settingsButton\nuntil \"Sound Effects\" 5\nwait 1\n", 1},
    {"Home after Play, the camp and Home", std::string(SignedIn) + CampAndHome, 5},
    // Its nodes and figures move: it has no goal, and is measured to see what it costs.
    {"the map after a battle", std::string(Battle) + "wait 3\n", 0},
    {"Home after a battle, the map and the camp", std::string(Battle) + MapCampAndHome, 5},
};

enum class Renderer { Software, OpenGl };

constexpr double SettleSeconds = 3;
constexpr double RestSeconds = 10;
constexpr int ScriptTimeoutMs = 180'000;
constexpr const char* Ready = "resting";

double CpuSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the program's name, which is in brackets and may hold spaces.
    std::size_t at = line.rfind(')');
    if (at == std::string::npos) return -1;
    unsigned long user = 0;
    unsigned long system = 0;
    if (std::sscanf(line.c_str() + at + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) !=
        2) {
        return -1;
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Reads the child's output until the script says that it has reached its screen.
bool AwaitScreen(int output) {
    std::string seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ScriptTimeoutMs);
    while (seen.find(Ready) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
        if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return false;
        char chunk[4096];
        const ssize_t got = read(output, chunk, sizeof chunk);
        if (got <= 0) return false;
        seen.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

/// Plays the screen's script in a real window, hands the game over to the real clock, and measures the process's
/// share of a core over 10 s at rest. Negative when the script did not reach its screen.
double ShareAtRest(const Screen& screen, Renderer renderer, const std::string& folder) {
    const std::string script = folder + "/path.play";
    Files::Write(script, screen.script + "echo " + Ready + "\n");

    if (renderer == Renderer::Software) {
        setenv("QT_QUICK_BACKEND", "software", 1);
    } else {
        unsetenv("QT_QUICK_BACKEND");
        setenv("TESSAL_RENDERER", "gpu", 1);
    }
    const std::string size = "540x960";
    const char* argv[] = {TESSAL_DRIVE_PROGRAM, "--window", "--size", size.c_str(), script.c_str(), nullptr};
    int output = -1;
    const pid_t child = SpawnReadingOutput(argv, output);
    unsetenv("QT_QUICK_BACKEND");
    unsetenv("TESSAL_RENDERER");

    double share = -1;
    if (child && AwaitScreen(output)) {
        std::this_thread::sleep_for(std::chrono::duration<double>(SettleSeconds));
        const double before = CpuSeconds(child);
        std::this_thread::sleep_for(std::chrono::duration<double>(RestSeconds));
        const double after = CpuSeconds(child);
        if (before >= 0 && after >= 0) share = (after - before) / RestSeconds * 100;
    }
    if (child) {
        close(output);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    return share;
}

/// Goals, in the software renderer that the game chooses where there is no GPU: Home, on which only the hero's idle
/// moves, takes under 5% of a core after any path through the game, and the title and a still menu under 1%. Each
/// screen is reached by taps in a 540x960 window; OpenGL, itself drawn by the processor where there is no GPU, is
/// measured beside it. Needs a display (Xvfb will do).
void CpuAtRest(benchmark::State& state) {
    if (!std::getenv("DISPLAY"))
        return state.SkipWithError("Needs a display: run it under xvfb-run, or with DISPLAY set");
    const Screen& screen = screens[state.range(0)];
    const auto renderer = static_cast<Renderer>(state.range(1));
    double share = 0;
    for (auto _ : state) {
        const Files::TemporaryFolder folder;
        share = ShareAtRest(screen, renderer, folder.Path());
        if (share < 0) return state.SkipWithError("The script did not reach its screen");
        state.SetIterationTime(RestSeconds);
    }
    state.counters["cpu_pct"] = share;
    std::string label = screen.name;
    if (renderer == Renderer::OpenGl) {
        label += ", OpenGL, which the game leaves where OpenGL is drawn by the processor";
    } else if (screen.goal > 0) {
        state.counters["goal_pct"] = screen.goal;
        label += share < screen.goal ? ", software: meets its goal" : ", software: misses its goal";
    } else {
        label += ", software";
    }
    state.SetLabel(label);
}
BENCHMARK(CpuAtRest)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(screens) - 1, 1), {0, 1}})
    ->ArgNames({"screen", "opengl"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tessal
