#pragma once

#include "base/Task.h"
#include "engine/audio/Sound.h"
#include "game/battle/enemies/MoveChooser.h"
#include "game/battle/runners/Runner.h"

namespace Tessal {

class EnemyCardData;
class EnemyData;
class EnemyIntent;
class EnemyTurnPhase;
class LootSpawner;
class PlayerRunner;

/// An enemy, and the level at which it is met.
struct EnemyState {
    const EnemyData* data = nullptr;
    int level = 1;
};

/// An enemy in battle. It chooses each move a turn ahead, and shows it as its intent.
class EnemyRunner : public Runner {
public:
    /// Stands `distanceAway` to the right of the hero, and runs in once its figure has loaded.
    Task<> Initialize(EnemyState enemyState, Ref<EnemyIntent> enemyIntent, Ref<RunnerHud> enemyHud, float distanceAway);
    /// Lets go of the figure's asset.
    void CleanUp();

    void StartTurn() override;
    Routine QueueNextMove(float delay);
    Routine UpdateCharging(float delay);
    Routine StartChargeAnimation(float delay);
    void RecordAbilityUsage(const BattleCardState& ability, bool previousTurn);
    /// Takes effect at once, whatever the delay.
    Routine PhaseChange(int newPhaseIndex, float delay);

    void GetHit(int damage) override;
    /// Interrupts a charge.
    Routine GetStunned(int numTurns, float hitTime) override;
    Ref<Runner> GetOpponent() const override;
    /// From the end of a move's first charging turn until the next move is chosen.
    bool IsCharging() const override;

    EnemyState state;
    const EnemyData* data = nullptr;
    Ref<PlayerRunner> player;
    Ref<EnemyTurnPhase> enemyTurnPhase;
    Ref<LootSpawner> lootSpawner;
    std::shared_ptr<BattleCardState> nextMove;
    int chargingTurnsLeft = 0;
    int phaseNumber = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Task<> LoadSkeleton();
    const std::string& CurSkin() const;
    int TurnNumber() const;
    std::shared_ptr<BattleCardState> GetAbility();
    void RefreshIntent();
    void OnStatusEffectChange();
    Routine DelaySetIdle();

    Routine CardUseComplete(float delay) override;
    Routine StartFleeing(float delay) override;
    float GetStrikeDistance() const override;
    void StartShake() override { ShakeScene(-1); }
    void OnBattleEnter() override;
    void OnDeath() override;

    Setting<Sound> sfxPhaseChange{this, "sfxPhaseChange"};
    Setting<std::string> animGetHit{this, "animGetHit", "hit"};
    /// It hides the change of skin.
    SceneObject phaseFlash{this, "phaseFlash"};

    Ref<EnemyIntent> intent;
    /// Holds the moves of each enemy turn so far.
    MoveChooser moveChooser;
};

}  // namespace Tessal
