#pragma once

#include "engine/Engine.h"

namespace Tessal {

class Cloud;

/// One run of the game, from the boot scene to the last save. There is one at a time.
///
///     Game game(options, *cloud);
///     game.engine.Run();
class Game {
    /// Declared ahead of the engine, so that components can use App's services for as long as they exist.
    struct Services {
        explicit Services(Cloud& cloud);
        ~Services();
    } services;

public:
    /// Loads the definitions and opens the window; the boot scene starts with the first frame. Throws when a definition
    /// is bad. `cloud` must outlive the game.
    Game(EngineOptions options, Cloud& cloud);

    /// Fills in the game's title, icon and palette.
    static EngineOptions WithIdentity(EngineOptions options);
    /// Loads them once: they last as long as the process, which may run the game more than once.
    static void LoadDefinitions();

    Engine engine;
};

}  // namespace Tessal
