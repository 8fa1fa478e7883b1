#pragma once

#include "base/Log.h"
#include "base/MainQueue.h"
#include "game/core/App.h"
#include "game/devtools/PreparedAccount.h"

namespace Tessal::Bench {

/// Starts the game quietly and registers a player. `step` advances it by one frame.
template <class Step>
void SignIn(Step step) {
    Log::SetLevel(Log::Level::Warning);
    while (!App::initialized) step();
    for (int frame = 0; frame < 60; ++frame) step();
    MainQueue::Wait(PreparedAccount::Register("ann@example.org"));
}

}  // namespace Tessal::Bench
