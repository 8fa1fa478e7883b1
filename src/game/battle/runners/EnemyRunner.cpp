/*
 * Runs an enemy through a battle: it loads its figure, picks moves, charges them up, reacts to
 * hits and stuns, changes phase and dies. Initialize must finish before the runner counts as
 * initialized, and the battle loop also waits until the player is initialized. Each move is chosen
 * ahead into nextMove and announced through the intent; a charged move shows a countdown first,
 * which UpdateCharging lowers until the effect itself is revealed. phaseNumber selects both the
 * set of moves and the skin, so the two change together. Hits, status changes and refresh events
 * make the intent recompute what it displays.
 */
#include "game/battle/runners/EnemyRunner.h"

#include "base/Log.h"
#include "cloud/Cloud.h"
#include "engine/scene/Scenes.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hud/EnemyIntent.h"
#include "game/battle/hud/RunnerHud.h"
#include "game/battle/runners/Health.h"
#include "game/battle/runners/LootSpawner.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/battle/turns/EnemyTurnPhase.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(EnemyRunner);

namespace {

constexpr float IntentRefreshDelay = 1;
constexpr float StatusResetDelay = 1;
constexpr float DeathFadeDuration = 0.25f;
constexpr float PhaseFlashDuration = 0.5f;

}  // namespace

void EnemyRunner::OnCreate() {
    Subscribe(AdventureEvents::OnRefreshIntent, &EnemyRunner::RefreshIntent);
    Subscribe(AdventureEvents::OnStatusEffectChange, &EnemyRunner::OnStatusEffectChange);
}

void EnemyRunner::OnUpdate() {
    if (player && player->initialized) UpdateBattleLoop(-1);
}

Task<> EnemyRunner::Initialize(EnemyState enemyState, Ref<EnemyIntent> enemyIntent, Ref<RunnerHud> enemyHud,
                               float distanceAway) {
    InitializeBase();
    state = enemyState;
    data = state.data;
    intent = std::move(enemyIntent);
    hud = std::move(enemyHud);
    runnerType = RunnerType::Enemy;
    height = data->size.y;

    // One run animation serves both the healthy and the injured enemy, while the idle animations
    // stay separate.
    animRunInjured = animRunBattle = data->animRun;
    animIdleInjured = data->animIdleInjured;
    animIdleBattle = data->animIdleBattle;
    animDeath = data->animDeath;

    const SceneObject hero = Scenes::FindWithTag("Player");
    closestEnemy = hero;
    player = hero.GetComponent<PlayerRunner>();
    Log::Debug("Should be player: {0}", hero.Name());
    intent->Initialize(state.level, this, player);

    lootSpawner = self.GetComponentInChildren<LootSpawner>();
    Log::Debug("Player: {0}", static_cast<bool>(player));

    const Vec2 heroPosition = hero.Position();
    self.SetPosition({heroPosition.x + distanceAway, heroPosition.y + data->verticalOffset});
    Log::Debug("Enemy level: {0}", state.level);

    const auto maxHealth = static_cast<float>(data->GetHealth(state.level));
    health->Initialize(maxHealth, maxHealth);

    co_await LoadSkeleton();
    // Set only after the figure has loaded, so code that checks the flag does not meet an enemy
    // without a rig.
    initialized = true;
}

Task<> EnemyRunner::LoadSkeleton() {
    const Rig rig = co_await App::assets->GetSkeletonDataAsset(data->skeletonRef);
    Telemetry& telemetry = App::cloud->telemetry;
    // The crash keys are recorded before the rig is applied, so a crash in the lines below is
    // reported with them.
    telemetry.SetCrashKey("skeletonAnimationIsNull?", skeletonAnimation ? "false" : "true");
    telemetry.SetCrashKey("skeletonIsNull?", rig ? "false" : "true");
    telemetry.SetCrashKey("skeletonDataAssetIsNull", data->skeletonRef.empty() ? "true" : "false");
    skeletonAnimation.SetRig(rig);
    // Rigs face right, and an enemy faces the hero.
    skeletonAnimation.SetScale({-data->scale, data->scale});
    // The skin belongs to the rig, so it is chosen after the rig is set.
    skeletonAnimation.SetSkin(CurSkin());
    SetAnimation(animRunBattle, true);
}

void EnemyRunner::CleanUp() {
    // Without data, Initialize has not run and there is no asset to let go of.
    if (!data) return;
    Log::Info("Cleaning up asset dependency, guid: {0}", data->skeletonRef);
    App::assets->RemoveAssetDependency(data->skeletonRef);
}

// phaseNumber must be a valid index into cardsByPhase, or at() throws; GetAbility relies on the
// same rule.
const std::string& EnemyRunner::CurSkin() const {
    return data->cardsByPhase.at(phaseNumber).skinName;
}

int EnemyRunner::TurnNumber() const {
    return enemyTurnPhase ? enemyTurnPhase->turnNumber : 0;
}

// ---- Turns and moves

void EnemyRunner::StartTurn() {
    Runner::StartTurn();
    moveChooser.StartTurn();
}

Routine EnemyRunner::QueueNextMove(float delay) {
    co_await Seconds(delay);
    nextMove = GetAbility();
    const int chargeTurns = nextMove->enemyCardData->chargeTurns;
    // A move without charge turns reveals its effect at once. Otherwise the intent shows only the
    // number of turns to wait, and UpdateCharging reveals the effect later.
    if (chargeTurns < 1) {
        intent->SetEffect(nextMove);
    } else {
        intent->AddChargingEffect(chargeTurns);
    }
}

std::shared_ptr<BattleCardState> EnemyRunner::GetAbility() {
    const int turnNumber = TurnNumber();
    Log::Debug("*** Enemy Turn: {0}, phase: {1}", turnNumber, phaseNumber);
    const EnemyCardData* chosen =
        moveChooser.Choose(data->cardsByPhase.at(phaseNumber), turnNumber, health->health / health->maxHealth);
    // Moves without a charge leave the old counter alone; IsCharging looks at the move's own
    // chargeTurns first, so the stale value does no harm.
    if (chosen->chargeTurns > 0) chargingTurnsLeft = chosen->chargeTurns;

    auto move = std::make_shared<BattleCardState>(chosen, state.level, data->healthMultiple);
    // The enemy's own statuses are applied first and then the player's, so the move reflects both
    // sides.
    move->ProcessStatusEffects(statusEffectManager);
    if (player) move->ProcessStatusEffects(player->statusEffectManager);
    return move;
}

Routine EnemyRunner::UpdateCharging(float delay) {
    co_await Seconds(delay);
    chargingTurnsLeft -= 1;
    // With chargeTurns 2, the first call lowers the counter to 1 and shows "1"; the second lowers
    // it to 0 and reveals the move.
    if (chargingTurnsLeft < 1) {
        intent->SetEffect(nextMove);
    } else {
        intent->UpdateValue(std::to_string(chargingTurnsLeft));
    }
}

Routine EnemyRunner::StartChargeAnimation(float delay) {
    co_await Seconds(delay);
    // The enemy may have died or started to flee during the wait. The callback checks again,
    // because the same can happen while the start animation plays.
    if (!isAlive || isFleeing) co_return;
    skeletonAnimation.Play(data->animChargingStart, false, Callback(this, [this] {
                               if (isAlive && !isFleeing) SetAnimation(data->animChargingIdle, true);
                           }));
}

void EnemyRunner::RecordAbilityUsage(const BattleCardState& ability, bool previousTurn) {
    moveChooser.RecordAbilityUsage(ability.enemyCardData, TurnNumber(), previousTurn);
}

bool EnemyRunner::IsCharging() const {
    if (!nextMove || !nextMove->enemyCardData) return false;
    const int chargeTurns = nextMove->enemyCardData->chargeTurns;
    // A move with chargeTurns 2 starts with the counter at 2, and 2 < 2 is false. After the first
    // UpdateCharging, 1 < 2 is true, and it stays true at 0 until nextMove is replaced.
    return chargeTurns > 0 && chargingTurnsLeft < chargeTurns;
}

Routine EnemyRunner::PhaseChange(int newPhaseIndex, float delay) {
    AudioEvents::FirePlaySfx(sfxPhaseChange, 0);
    phaseNumber = newPhaseIndex;

    const Color before = skeletonAnimation.GetColor();
    const Color bright{1, 1, 1, before.a};
    if (phaseFlash) phaseFlash.FadeTo(1, PhaseFlashDuration);
    // The skin is swapped when the figure has reached full brightness, after 0.5 seconds. The
    // bright look then holds for 0.5 seconds and fades back over another 0.5, so the whole flash
    // takes about 1.5 seconds. The delay parameter only affects how long the caller waits.
    skeletonAnimation.ColorTo(bright, PhaseFlashDuration).OnComplete(this, [this, before] {
        skeletonAnimation.SetSkin(CurSkin());
        skeletonAnimation.ColorTo(before, PhaseFlashDuration).SetDelay(PhaseFlashDuration);
        if (phaseFlash) phaseFlash.FadeTo(0, PhaseFlashDuration).SetDelay(PhaseFlashDuration);
    });
    co_await Seconds(delay);
}

// ---- What cards do to it

void EnemyRunner::GetHit(int damage) {
    Runner::GetHit(damage);
    // A charging enemy keeps its charging animation when hit.
    if (!IsCharging()) {
        // A rig without a hit reaction goes straight back to its guard.
        if (animGetHit->empty()) {
            StartRoutine(DelaySetIdle());
        } else {
            SetActionAnimation(animGetHit);
        }
    }
    intent->RefreshEffect();
}

Routine EnemyRunner::DelaySetIdle() {
    co_await EndOfFrame();
    StartIdleAnimation(RunnerState::Fighting);
}

Routine EnemyRunner::GetStunned(int numTurns, float hitTime) {
    co_await Seconds(hitTime);
    // The stun length is stored even when there is no charge to interrupt; the rest applies only
    // to a charging enemy.
    stunDuration = numTurns;
    Log::Debug("next move charge: {0} num turns left: {1}", nextMove ? nextMove->enemyCardData->chargeTurns : 0,
               chargingTurnsLeft);
    if (!IsCharging()) co_return;
    // The interrupted move has to be recorded before QueueNextMove replaces nextMove, and it is
    // logged for the previous turn.
    RecordAbilityUsage(*nextMove, true);
    chargingTurnsLeft = 0;
    StartIdleAnimation(RunnerState::Fighting);
    StartRoutine(QueueNextMove(0));
}

Ref<Runner> EnemyRunner::GetOpponent() const {
    return player;
}

Routine EnemyRunner::CardUseComplete(float delay) {
    co_await Seconds(delay);
    AdventureEvents::FireEnemyAbilityComplete();
}

Routine EnemyRunner::StartFleeing(float delay) {
    co_await Seconds(delay);
    isFleeing = true;
    SetAnimation(data->animFlee, true);
}

float EnemyRunner::GetStrikeDistance() const {
    return data ? data->strikeDistance : 0;
}

void EnemyRunner::OnBattleEnter() {
    hud->Initialize(statusEffectManager, health, data->battlerName, state.data->BossEffectsActive());
    AdventureEvents::FireBattleEnter();
}

void EnemyRunner::OnDeath() {
    // The fades wait for the death animation. If that lasts 1.2 seconds, the figure fades from 1.2
    // to 1.45 and the statuses go at 2.2. The defeat event is raised right away, before any of
    // this.
    const float fadeDelay = data->deathAnimDuration;
    hud->FadeOut(fadeDelay);
    hud->StartRoutine(hud->ResetStatusEffects(fadeDelay + StatusResetDelay));
    intent->FadeOut(fadeDelay);
    Color clear = skeletonAnimation.GetColor();
    clear.a = 0;
    skeletonAnimation.ColorTo(clear, DeathFadeDuration).SetDelay(fadeDelay);
    AdventureEvents::FireEnemyDefeated(this);
}

// ---- The intent

void EnemyRunner::RefreshIntent() {
    // The subscription is made in OnCreate, so a refresh can arrive before Initialize has supplied
    // the intent.
    if (intent) intent->RefreshEffect();
}

void EnemyRunner::OnStatusEffectChange() {
    DelaySeconds(IntentRefreshDelay, [this] { RefreshIntent(); });
}

}  // namespace Tessal
