/*
 * Declares the hero's side of a battle: a Runner that walks to the right, fights the enemy last
 * announced to it and reports its death through the adventure events.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "game/battle/runners/Runner.h"

namespace Tessal {

class ClassData;
class EnemyRunner;
class HeroState;

/// The hero in battle.
class PlayerRunner : public Runner {
public:
    void Initialize(std::shared_ptr<HeroState> heroState, std::shared_ptr<ActiveDeck> battleDeck);
    /// No hit takes the last point of health from now on.
    void SetDeathProtection() { deathProtection = true; }
    void PlayVictoryAnimation(bool loop);

    Ref<Runner> GetOpponent() const override;

    std::shared_ptr<HeroState> state;
    // Follows the new-enemy event. BattleManager takes its current enemy from here, so it must be
    // set before a battle starts.
    Ref<EnemyRunner> enemy;

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateBattleLoop(1); }

    void InitializeAvatar();
    // Until the battle is visible, UpdateBattleLoop returns at once and the hero stands still.
    void SetInitialized() { initialized = true; }
    void GetNextTarget(const Ref<Runner>& enemyRunner);
    Routine StartRunning(float delay);

    Routine CardUseComplete(float delay) override;
    float GetStrikeDistance() const override;
    void StartShake() override { ShakeScene(1); }
    void OnHitAnimation(BlockType blockType, float delay) override;
    void OnDeath() override;

    SceneObject battler{this, "battler"};
    Link<RunnerHud> playerHud{this, "playerHud"};
    /// Its walk and its battle idle.
    Setting<const ClassData*> avatarClass{this, "avatarClass"};
};

}  // namespace Tessal
