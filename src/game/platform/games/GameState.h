#pragma once

namespace Tessal {

/// The base of every game's saved state.
class GameState {};

}  // namespace Tessal
