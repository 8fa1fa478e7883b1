#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/world/Camera.h"
#include "engine/world/Skeleton.h"

namespace Tessal {

class ActiveDeck;
class BattleCardState;
class CardUseManager;
class FloatingTextGenerator;
class Health;
class RunnerHud;
class StatusEffectManager;
class StatusEffectType;
enum class BlockType;

/// A combatant in the battle scene. It walks in, stops half a strike distance from the camera's centre, and fights.
/// Its routines are meant to be started on itself: `runner->StartRoutine(runner->Heal(5, hitTime))`.
class Runner : public Component {
public:
    enum class RunnerType { Player, Enemy };
    enum class RunnerState { Fighting, Running, Charging };

    // ---- Turns

    /// Resets the defense, then ticks and ages the statuses of the turn's start.
    virtual void StartTurn();
    void EndTurn();
    /// A runner that has died by then plays nothing, but still reports the use as complete.
    Routine UseCard(std::shared_ptr<BattleCardState> cardState, Ref<Runner> opponent, float delay,
                    std::shared_ptr<ActiveDeck> userDeck);
    Routine InitializeBoons(std::vector<const StatusEffectType*> statusEffects, float delay);

    // ---- What cards do to it

    virtual void GetHit(int damage);
    Routine DelayGetHit(int damage, float delay);
    Routine HurtOpponent(int damage, float hitTime);
    Routine Heal(int amount, float hitTime);
    Routine CureNegativePlayerEffects(float hitTime);
    Routine StartHitAnimation(BlockType blockType, float delay);
    virtual Routine GetStunned(int numTurns, float hitTime);
    void Flee(float fleeTime) { StartRoutine(StartFleeing(fleeTime)); }
    void SkipDeathAnimation() { skipDeathAnim = true; }

    /// Empty until there is one.
    virtual Ref<Runner> GetOpponent() const = 0;
    virtual bool IsCharging() const { return false; }

    RunnerType runnerType = RunnerType::Player;
    Ref<RunnerHud> hud;
    Ref<CardUseManager> cardUseManager;
    Ref<FloatingTextGenerator> floatingTextGenerator;
    Ref<Health> health;
    Ref<StatusEffectManager> statusEffectManager;
    /// Null for an enemy.
    std::shared_ptr<ActiveDeck> deck;
    /// Of the figure, in world units.
    float height = 0;
    int stunDuration = 0;
    bool isAlive = true;
    bool isFleeing = false;
    bool initialized = false;

protected:
    void InitializeBase();
    /// The movement of one frame. `direction` is 1 towards the right.
    void UpdateBattleLoop(int direction);

    void SetAnimation(const std::string& name, bool loop);
    /// Plays it once, and goes back to idle. The dead and the fleeing keep their animation, here and in the next.
    void SetActionAnimation(const std::string& name);
    void StartIdleAnimation(RunnerState state);
    /// Jolts the whole scene by that many world units.
    static void ShakeScene(float x);

    virtual Routine CardUseComplete(float delay) = 0;
    virtual Routine StartFleeing(float delay);
    virtual float GetStrikeDistance() const = 0;
    virtual void StartShake() = 0;
    virtual void OnBattleEnter() {}
    virtual void OnHitAnimation(BlockType /*blockType*/, float /*delay*/) {}
    virtual void OnDeath() = 0;

    Skeleton skeletonAnimation{this, "skeletonAnimation"};
    /// The opponent's object: a runner only closes in while it has one.
    SceneObject closestEnemy;
    std::string animRunInjured;
    std::string animRunBattle;
    std::string animIdleInjured;
    std::string animIdleBattle;
    std::string animDeath;
    bool isFighting = false;
    bool deathProtection = false;

private:
    void ApplyStartOfTurnStatusTicks();
    void BattleAnimation();
    void RunAnimation();
    void AttackAnimationComplete();
    void Run(int direction);
    void Die();
    float DistanceToCameraCentre() const;
    bool WithinStrikingDistance() const;

    /// World units a second.
    Setting<float> speed{this, "speed"};
    Setting<int> myTurnSortingOrder{this, "myTurnSortingOrder", 10};
    Setting<int> theirTurnSortingOrder{this, "theirTurnSortingOrder", 1};

    Camera camera;
    bool hasFought = false;
    bool skipDeathAnim = false;
    bool deathAnimationStarted = false;
};

}  // namespace Tessal
