#pragma once

#include "game/platform/games/GameData.h"

namespace Tessal {

/// The training game's entry in the list of games. It has a scene of its own.
class ChampionsGameData : public GameData {
public:
    void StartGame() const override;
};

}  // namespace Tessal
