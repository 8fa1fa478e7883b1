#pragma once

#include <string>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

/// Stored by number, as the current game.
enum class GameTitle { Ombervale, InDevelopment, ChampionsOfOmbervale };

/// An entry of the platform's list of games.
class GameData : public Definition {
public:
    using GameTitle = Tessal::GameTitle;
    enum class GameStatus { None, Development, ComingSoon, EarlyAccess, New, Updated };

    void Fields(Archive& field) override;

    /// Does nothing for a game that is only announced.
    virtual void StartGame() const {}

    int GameId() const { return static_cast<int>(gameTitle); }
    std::string GameName() const;
    std::string GameDescription() const;

    GameTitle gameTitle{};
    GameStatus curStatus{};
    Sprite splashImage;
};

}  // namespace Tessal
