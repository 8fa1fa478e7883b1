#pragma once

#include "engine/scene/Fields.h"

namespace Tessal {

/// Switches for developers and testers, as App::settings. GlobalObject.qml or the developer panel sets them, and they
/// act in any build.
class GameSettings : public Component {
public:
    /// The player's cards deal 9999.
    Setting<bool> maxDamage{this, "maxDamage", false};
    /// Enemies' cards deal 9999.
    Setting<bool> maxDamageTaken{this, "maxDamageTaken", false};
    /// A hit leaves the enemy 2 to 6 health. It wins over maxDamage.
    Setting<bool> hitEnemyToLowHealth{this, "hitEnemyToLowHealth", false};
    /// A hit leaves the player 2 or 3 health. It loses to maxDamageTaken.
    Setting<bool> hitPlayerToLowHealth{this, "hitPlayerToLowHealth", false};
    /// A hit that would kill the player deals nothing.
    Setting<bool> neverDie{this, "neverDie", false};
    Setting<bool> cardUseOnFailure{this, "cardUseOnFailure", false};
    /// Four cards in five are used, whatever the answer.
    Setting<bool> balanceMode{this, "balanceMode", false};
    Setting<bool> unlimitedAdrenaline{this, "unlimitedAdrenaline", false};

    /// Of these four, the first that is on decides the exercise.
    Setting<bool> alwaysFourAnswers{this, "alwaysFourAnswers", false};
    Setting<bool> alwaysDrawCharacter{this, "alwaysDrawCharacter", false};
    Setting<bool> alwaysTrueOrFalse{this, "alwaysTrueOrFalse", false};
    Setting<bool> alwaysWordBuilder{this, "alwaysWordBuilder", false};
    /// The id of the only card to ask, or -1. Debug builds only.
    Setting<int> forcedQuestion{this, "forcedQuestion", -1};

    Setting<bool> levelPerBattle{this, "levelPerBattle", false};
    /// Two event nodes follow every battle node.
    Setting<bool> allEventNodes{this, "allEventNodes", false};
    Setting<bool> allInvasionWavesUnlocked{this, "allInvasionWavesUnlocked", false};
};

}  // namespace Tessal
