#pragma once

#include "engine/View.h"

namespace Tessal {

/// The common base of the player's turn, the question and the enemy's turn.
class BattlePhase : public Component {};

}  // namespace Tessal
