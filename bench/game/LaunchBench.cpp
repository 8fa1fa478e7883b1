#include <QGuiApplication>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Launch.h"
#include "Spawn.h"
#include "apps/common/OpenCloud.h"
#include "base/Files.h"
#include "game/core/Game.h"

namespace Tessal {
namespace {

namespace fs = std::filesystem;

constexpr const char* ModeVariable = "TESSAL_BENCH_LAUNCH";
constexpr const char* FolderVariable = "TESSAL_BENCH_LAUNCH_FOLDER";

/// Tells the parent through standard output, and ends at once, as if the player had closed the window then.
void AtFirstFrame(QQuickWindow& window) {
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    });
}

/// The least that Qt Quick shows: an empty window of the game's size, drawn as the game draws.
[[noreturn]] void PlayEmptyWindow() {
    qputenv("QSG_RENDER_LOOP", "basic");
    static int argumentCount = 1;
    static char programName[] = "tessal-bench";
    static char* arguments[] = {programName, nullptr};
    QGuiApplication application(argumentCount, arguments);
    QQuickWindow window;
    window.resize(540, 960);
    AtFirstFrame(window);
    window.show();
    QGuiApplication::exec();
    std::_Exit(EXIT_FAILURE);
}

/// The game as a player starts it, on an empty data folder, until its first frame is on the screen.
[[noreturn]] void PlayGame() {
    const std::string folder = std::getenv(FolderVariable);
    const auto cloud = OpenCloud({.dataFolder = folder});
    Game game({.dataFolder = folder, .width = 540, .height = 960}, *cloud);
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) AtFirstFrame(*quick);
    }
    game.engine.Run();
    std::_Exit(EXIT_FAILURE);
}

/// Seconds from starting the program to its first frame; negative when it never drew one.
double TimeLaunch(const std::string& mode, const std::string& folder) {
    setenv(ModeVariable, mode.c_str(), 1);
    setenv(FolderVariable, folder.c_str(), 1);
    const std::string program = fs::read_symlink("/proc/self/exe");
    const char* argv[] = {program.c_str(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    int output = -1;
    const pid_t child = SpawnReadingOutput(argv, output);
    unsetenv(ModeVariable);
    char line[16] = {};
    const bool drawn = child && read(output, line, sizeof line) > 0;
    const auto end = std::chrono::steady_clock::now();
    if (child) {
        close(output);
        waitpid(child, nullptr, 0);
    }
    return drawn ? std::chrono::duration<double>(end - start).count() : -1;
}

/// Budget: the game's first frame within twice an empty Qt Quick window's, both measured here, on the same display.
void LaunchToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("Needs a display");
        return;
    }
    double empty = 0;
    double game = 0;
    for (auto _ : state) {
        const Files::TemporaryFolder folder;
        const double emptySeconds = TimeLaunch("empty", folder.Path());
        const double gameSeconds = TimeLaunch("game", folder.Path() + "/data");
        if (emptySeconds < 0 || gameSeconds < 0) {
            state.SkipWithError("A program drew no frame");
            return;
        }
        state.SetIterationTime(gameSeconds);
        empty += emptySeconds;
        game += gameSeconds;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["empty_ms"] = empty / runs * 1000;
    state.counters["game_ms"] = game / runs * 1000;
    state.counters["ratio"] = game / empty;
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

void Launch::PlayIfAsked() {
    const char* mode = std::getenv(ModeVariable);
    if (!mode) return;
    if (std::string(mode) == "empty") PlayEmptyWindow();
    PlayGame();
}

}  // namespace Tessal
