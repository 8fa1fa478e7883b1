/*
 * Reads a game's entry from its definition and supplies the texts for its card. The title is the
 * key: GameName and GameDescription both choose their text by it.
 */
#include "game/platform/games/GameData.h"

#include <stdexcept>

namespace Tessal {

TESSAL_DEFINITION(GameData);

void GameData::Fields(Archive& field) {
    // Required because the default value is 0, which is Ombervale, so a missing title would pass
    // for that game.
    field.Required("gameTitle", gameTitle);
    field("curStatus", curStatus);
    field("splashImage", splashImage);
}

std::string GameData::GameName() const {
    // There is no default case, so compilers can warn when a new title has no name. A number
    // outside the enum ends at the throw below.
    switch (gameTitle) {
        case GameTitle::Ombervale: return "STORY MODE";
        case GameTitle::InDevelopment: return "More to Come";
        case GameTitle::ChampionsOfOmbervale: return "Training Grounds";
    }
    throw std::logic_error("No game title for game: " + EnumName(gameTitle));
}

std::string GameData::GameDescription() const {
    // A new title needs a case here as well as in GameName.
    switch (gameTitle) {
        case GameTitle::Ombervale:
            return "Unravel the mysterious origins of the Omber in this epic card-battling adventure";
        case GameTitle::InDevelopment:
            return "Our mission is to build an expansive library of the best language video games. Stay tuned!";
        case GameTitle::ChampionsOfOmbervale:
            return "Engage in rapid fire language practice while earning ludos to spend on avatar upgrades.";
    }
    throw std::logic_error("No game description for game: " + EnumName(gameTitle));
}

}  // namespace Tessal
