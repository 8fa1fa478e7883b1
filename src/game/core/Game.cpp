/*
 * Sets up one run of the game and ends it. The constructor points App at the cloud, gives the
 * engine its title, icon and palette, loads the definitions, and then asks for the persistent
 * object and the boot scene.
 */
#include "game/core/Game.h"

#include <fmt/core.h>

#include "base/Definition.h"
#include "base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/core/App.h"
#include "game/devtools/DebugTool.h"

namespace Tessal {

void Game::LoadDefinitions() {
    static bool loaded = false;
    // std::exchange gives the old value: the first call gets false and goes on, later ones get
    // true and leave. The flag is set before the load, so it counts attempts and not successes.
    if (std::exchange(loaded, true)) return;
#ifdef TESSAL_PARTIAL_LINK
    try {
        Definitions::Load(Files::InProject("assets/data"));
    } catch (const FormatError& error) {
        // Only this build goes on after a FormatError. In the other one it leaves the constructor
        // of Game.
        fmt::print(stderr, "Going on with the definitions incomplete and not linked:\n{}\n", error.what());
    }
#else
    Definitions::Load(Files::InProject("assets/data"));
#endif
}

Game::Services::Services(Cloud& cloud) {
    App::cloud = &cloud;
    DebugTool::Instance = {};
}

// Members are destroyed in reverse order of declaration, so the engine has already gone when this
// runs.
Game::Services::~Services() {
    App::ShutDown();
}

Game::Game(EngineOptions options, Cloud& cloud) : services(cloud), engine(WithIdentity(std::move(options))) {
    LoadDefinitions();
    Instantiate("GlobalObject", Scenes::Persistent());
    Scenes::Load("BootScene");
}

EngineOptions Game::WithIdentity(EngineOptions options) {
    using namespace App::Colors;
    options.title = "Tessal Saga";
    options.icon = "title/icon";
    // Each name is the one that templates write after `Colors.`. A colour added to App::Colors
    // needs a line here too before the palette has it.
    options.palette = {
        {"White", White},
        {"CorrectPale", CorrectPale},
        {"CorrectLight", CorrectLight},
        {"CorrectDark", CorrectDark},
        {"CorrectDarkest", CorrectDarkest},
        {"IncorrectPale", IncorrectPale},
        {"IncorrectLight", IncorrectLight},
        {"IncorrectDark", IncorrectDark},
        {"IncorrectDarkest", IncorrectDarkest},
        {"WarningLight", WarningLight},
        {"AmbientDay", AmbientDay},
        {"AmbientDusk", AmbientDusk},
        {"AmbientDawn", AmbientDawn},
        {"AmbientNight", AmbientNight},
        {"bgNeutralSelectGood", bgNeutralSelectGood},
        {"bgNeutralLight", bgNeutralLight},
        {"bgNeutralMid", bgNeutralMid},
        {"bgNeutralDark", bgNeutralDark},
        {"text", text},
        {"black33", black33},
        {"disabledOpaque", disabledOpaque},
        {"disabled", disabled},
        {"cardCommon", cardCommon},
        {"cardEpic", cardEpic},
        {"cardUncommon", cardUncommon},
        {"cardRare", cardRare},
        {"invisible", invisible},
    };
    return options;
}

}  // namespace Tessal
