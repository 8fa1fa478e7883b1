/*
 * Starts the game on a player's computer. The command line fills `Settings`, `Play` completes them
 * with a data folder and opens the cloud services, and the engine then runs until the game ends.
 * An exception on the way is logged, shown on the desktop if there is no terminal, and turned into
 * a failing exit code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <spawn.h>
#include <unistd.h>

#include "apps/common/OpenCloud.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/core/Game.h"

namespace Tessal {
namespace {

struct Settings {
    EngineOptions engine{.version = TESSAL_VERSION, .developmentBuild = TESSAL_DEVELOPMENT};
    // Stays 0 by 0 without `--size`, as the range check applies just to sizes that are given.
    std::pair<int, int> size{0, 0};
    CloudSetup cloud;
};

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules have a relative path ignored: `/srv/data` gives `/srv/data/tessal-saga`, while
    // `data` or an empty value falls through to `HOME`.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tessal-saga";
    if (const char* home = std::getenv("HOME")) return std::string(home) + "/.local/share/tessal-saga";
    throw std::runtime_error("There is no home folder to keep the game's data in: name a folder with --data");
}

void DescribeOptions(CLI::App& app, Settings& settings) {
    app.set_version_flag("--version", "Tessal Saga " + settings.engine.version);
    app.add_option("--data", settings.engine.dataFolder,
                   "Folder for saves and settings, in place of the XDG data folder")
        ->type_name("DIR");
    app.add_option("--server", settings.cloud.serverUrl, "A tessal-server to play on, in place of this computer alone")
        ->type_name("URL");
    app.add_option("--trust", settings.cloud.trustedCertificates, "PEM certificates to verify that server against")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    // The delimiter splits `1280x720` into 1280 and 720, and each must lie within the range. The
    // empty description keeps the check's own wording out of the help.
    app.add_option("--size", settings.size, "The window's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(120, 8192).description(""))
        ->type_name("WxH");
    app.add_option("--renderer", settings.engine.renderer,
                   "How to draw: auto (in software where OpenGL is drawn by the processor), gpu or software")
        ->check(CLI::IsMember({"auto", "gpu", "software"}))
        ->type_name("auto|gpu|software");
    app.add_option("link", settings.engine.link, "A link that the game was opened with")->type_name("URL");
}

/// Started from a desktop rather than a terminal, the player would otherwise never learn why no window opened.
void ShowOnDesktop(const std::string& message) {
    if (isatty(STDERR_FILENO)) return;
    // The `--` ends the options, so a message that begins with a dash is still taken as text. The
    // null ends the list, as spawning requires.
    const char* arguments[] = {"notify-send",   "--app-name", "Tessal Saga", "--", "Tessal Saga could not start",
                               message.c_str(), nullptr};
    pid_t child = 0;
    // The result is ignored: without `notify-send` the message stays in the log alone.
    posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ);
}

void Play(Settings settings) {
    EngineOptions& options = settings.engine;
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    std::tie(options.width, options.height) = settings.size;
    // Copied after the default is filled in, so that game and cloud share one folder.
    settings.cloud.dataFolder = options.dataFolder;
    Random::Seed(std::random_device()());

    // The cloud services come first, since they refuse a folder that another game is using.
    const auto cloud = OpenCloud(settings.cloud);
    // By now a second game on the same folder has been turned away, so it never opens the log of
    // the first.
    Log::OpenFile(options.dataFolder + "/game.log");
    // Declared after `cloud`, and so destroyed before it.
    Game game(options, *cloud);
    game.engine.Run();
}

}  // namespace
}  // namespace Tessal

int main(int argc, char** argv) try {
    CLI::App app("A card-battle adventure in which you learn a language.", "tessal-saga");
    Tessal::Settings settings;
    Tessal::DescribeOptions(app, settings);
    CLI11_PARSE(app, argc, argv);
    Tessal::Play(settings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Tessal::Log::Error("{}", error.what());
    Tessal::ShowOnDesktop(error.what());
    return EXIT_FAILURE;
}
