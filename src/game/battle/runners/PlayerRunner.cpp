/*
 * Sets up the hero for battle and ties the shared runner logic of the base class to the player's
 * events. On creation it takes its HUD and subscribes to the enemy and visibility events;
 * Initialize then needs that HUD, and gives the hero its deck, state, animations and health. A new
 * enemy makes it the target and, after a pause, frees the hero to enter the next fight. The base
 * class does the moving, the hits and the dying, and calls back here for the strike distance, the
 * hit animation and the reports of a finished card or a death.
 */
#include "game/battle/runners/PlayerRunner.h"

#include "game/adventure/run/AdventureState.h"
#include "game/battle/cards/CardUseManager.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hud/RunnerHud.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/battle/runners/Health.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/platform/avatar/Avatar.h"
#include "game/platform/avatar/BattlerAvatar.h"
#include "game/platform/avatar/ClassData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(PlayerRunner);

namespace {

constexpr float RunAgainDelay = 1;
constexpr float FullBlockLead = 0.125f;

}  // namespace

void PlayerRunner::OnCreate() {
    hud = playerHud;
    Subscribe(AdventureEvents::OnNewEnemy, &PlayerRunner::GetNextTarget);
    Subscribe(AdventureEvents::OnBattleVisible, &PlayerRunner::SetInitialized);
}

// InitializeBase goes first, because the health and status components it fetches are used further
// down. Health must be filled before the idle animation starts, since the choice of animation
// reads how full it is.
void PlayerRunner::Initialize(std::shared_ptr<HeroState> heroState, std::shared_ptr<ActiveDeck> battleDeck) {
    InitializeBase();
    deck = std::move(battleDeck);
    state = std::move(heroState);
    runnerType = RunnerType::Player;

    // Injured and healthy share one animation, so the health thresholds in Runner change nothing
    // visible for the hero.
    animRunInjured = animRunBattle = avatarClass->animWalk;
    animIdleInjured = animIdleBattle = avatarClass->animBattleIdle;
    animDeath = "defeat-1";
    height = state->data->size.y;

    const auto maxHealth = static_cast<float>(state->data->GetHealth(state->Level()));
    float startingHealth = maxHealth;
    if (CardAdventureState::OnAdventure()) {
        const int stored = App::CurCardAdventure()->curAdventure->health;
        // On an adventure the hero keeps the health left from earlier. A stored 0 or less counts
        // as nothing stored, and the hero starts at full health.
        if (stored > 0) startingHealth = static_cast<float>(stored);
    }
    health->Initialize(maxHealth, startingHealth);
    hud->Initialize(statusEffectManager, health, App::save->user->Nickname(), false);

    StartIdleAnimation(RunnerState::Running);
    InitializeAvatar();
}

void PlayerRunner::InitializeAvatar() {
    const Ref<BattlerAvatar> holder = battler.GetComponent<BattlerAvatar>();
    holder->avatar->Initialize(App::save->user->avatar, true);
    StartIdleAnimation(RunnerState::Running);
}

Ref<Runner> PlayerRunner::GetOpponent() const {
    return enemy;
}

void PlayerRunner::GetNextTarget(const Ref<Runner>& enemyRunner) {
    enemy = enemyRunner.As<EnemyRunner>();
    // An empty enemy clears closestEnemy too, which keeps the base loop from entering a fight.
    closestEnemy = enemyRunner ? enemyRunner->self : SceneObject();
    StartRoutine(StartRunning(RunAgainDelay));
}

Routine PlayerRunner::StartRunning(float delay) {
    co_await Seconds(delay);
    // Until this is cleared the loop takes the hero to be still in the old fight. After a first
    // fight hasFought stays true, so the idle started below is then the battle idle, not the run.
    isFighting = false;
    StartIdleAnimation(RunnerState::Running);
}

void PlayerRunner::PlayVictoryAnimation(bool loop) {
    if (loop) {
        SetAnimation(state->data->animVictory, true);
    } else {
        SetActionAnimation(state->data->animVictory);
    }
}

Routine PlayerRunner::CardUseComplete(float delay) {
    co_await Seconds(delay);
    AdventureEvents::FireCardUseComplete();
    AdventureEvents::FireRefreshIntent();
}

float PlayerRunner::GetStrikeDistance() const {
    return enemy ? enemy->data->strikeDistance : 0;
}

void PlayerRunner::OnHitAnimation(BlockType blockType, float delay) {
    const HeroData& hero = *state->data;
    if (blockType == BlockType::Full) {
        // A full block starts 0.125 s before the blow, so that the guard is up when it lands: a
        // delay of 0.5 gives 0.375, and a delay of 0.1 gives 0 rather than a negative time.
        DelaySeconds(std::max(0.f, delay - FullBlockLead),
                     [this, name = hero.animBlockFull] { SetActionAnimation(name); });
        return;
    }
    const std::string& name = blockType == BlockType::Partial ? hero.animBlockPartial : hero.animGetHit;
    // The capture copies the string, so the delayed call doesn't depend on the reference.
    DelaySeconds(delay, [this, name] { SetActionAnimation(name); });
}

void PlayerRunner::OnDeath() {
    AdventureEvents::FirePlayerDefeated(this);
}

}  // namespace Tessal
