#pragma once

#include <memory>

#include "engine/audio/Sound.h"
#include "game/battle/turns/BattlePhase.h"

namespace Tessal {

class BattleCardState;
class EnemyCardController;
class EnemyRunner;
class PlayerRunner;

/// The enemy's turn: it charges a slow move, or shows the move it announced and uses it on the hero.
class EnemyTurnPhase : public BattlePhase {
public:
    void Initialize(Ref<PlayerRunner> player) { playerRunner = std::move(player); }
    /// At the start of each fight.
    void InitializeEncounter();
    Routine StartPhase(float delay);

    /// Completed enemy turns of the current fight.
    int turnNumber = 0;

private:
    void OnCreate() override;
    void ProcessMove();
    void UseAbility(std::shared_ptr<BattleCardState> cardState);
    Routine ShowAbilityCard(std::shared_ptr<BattleCardState> ability, float delay);
    void OnEnemyAbilityComplete();
    void EndTurn();
    Routine EnemyTurnComplete(float delay);

    Setting<Sound> sfxCharging{this, "sfxCharging"};
    Setting<std::string> enemyCardTemplate{this, "enemyCardTemplate"};
    SceneObject enemyCardParent{this, "enemyCardParent"};

    Ref<PlayerRunner> playerRunner;
    Ref<EnemyRunner> enemyRunner;
    Ref<EnemyCardController> curCardController;
    bool turnRunning = false;
};

}  // namespace Tessal
