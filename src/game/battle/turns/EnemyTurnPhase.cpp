/*
 * Plays one enemy turn, either charging or using the move chosen beforehand, and reports its end
 * through AdventureEvents. InitializeEncounter has to run first in each fight, since it takes the
 * enemy from the player runner and gets the first move queued. StartPhase waits for that move and
 * passes to ProcessMove, whose paths meet again in EnemyTurnComplete. turnRunning is shared by
 * these steps and lets each turn complete once.
 */
#include "game/battle/turns/EnemyTurnPhase.h"

#include "game/battle/cards/BattleCardState.h"
#include "game/battle/cards/CardUseManager.h"
#include "game/battle/hand/EnemyCardController.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {
namespace {

constexpr float ShowCardAt = 1;
constexpr float UseCardAt = 2;
constexpr float CardRemoveDelay = 0.5f;
constexpr float NextIntentDelay = 0.75f;

}  // namespace

TESSAL_COMPONENT(EnemyTurnPhase);

void EnemyTurnPhase::OnCreate() {
    Subscribe(AdventureEvents::OnEnemyAbilityComplete, &EnemyTurnPhase::OnEnemyAbilityComplete);
}

void EnemyTurnPhase::InitializeEncounter() {
    turnNumber = 0;
    turnRunning = false;
    enemyRunner = playerRunner->enemy;
    enemyRunner->enemyTurnPhase = this;
    enemyRunner->StartRoutine(enemyRunner->QueueNextMove(0));
}

Routine EnemyTurnPhase::StartPhase(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // With the hero dead or no enemy set, the turn never starts and no completion event follows.
    if (!playerRunner || !playerRunner->isAlive || !enemyRunner) co_return;
    turnRunning = true;
    // A first strike comes in the frame in which the first move is being chosen.
    const Ref<EnemyRunner> enemy = enemyRunner;
    // Also ends when the enemy is gone, as the wait would otherwise never finish; the check below
    // then leaves.
    co_await Until([enemy] { return !enemy || enemy->nextMove != nullptr; });
    if (!enemyRunner) co_return;
    enemyRunner->StartTurn();
    ProcessMove();
}

void EnemyTurnPhase::ProcessMove() {
    // A start-of-turn tick may have killed it: its turn still completes, so that the manager sees the defeat.
    if (!enemyRunner->isAlive) {
        EndTurn();
        return;
    }
    if (enemyRunner->chargingTurnsLeft == 0) {
        UseAbility(enemyRunner->nextMove);
        return;
    }
    AudioEvents::FirePlaySfx(sfxCharging, 0.5f);
    enemyRunner->cardUseManager->QueueStatusText(enemyRunner, "Charging!", true, 0.5f);
    enemyRunner->StartRoutine(enemyRunner->StartChargeAnimation(0.3f));
    // EndTurn adds CardRemoveDelay, so a charging turn completes after 0.75 + 0.5 = 1.25 seconds.
    DelaySeconds(0.75f, [this] { EndTurn(); });
}

void EnemyTurnPhase::UseAbility(std::shared_ptr<BattleCardState> cardState) {
    enemyRunner->RecordAbilityUsage(*cardState, false);
    // Both routines start together: the card appears after 1 second and the move is used at 2,
    // which leaves the player a second to read it.
    StartRoutine(ShowAbilityCard(cardState, ShowCardAt));
    enemyRunner->StartRoutine(enemyRunner->UseCard(cardState, playerRunner, UseCardAt, nullptr));
}

Routine EnemyTurnPhase::ShowAbilityCard(std::shared_ptr<BattleCardState> ability, float delay) {
    co_await Seconds(delay);
    // The turn may have ended, or the enemy died, while this waited.
    if (!turnRunning || !enemyRunner->isAlive) co_return;
    curCardController = Instantiate<EnemyCardController>(*enemyCardTemplate, enemyCardParent);
    curCardController->Initialize(ability, enemyRunner->state.level);
    curCardController->SlideToSelectedPosition(false);
}

void EnemyTurnPhase::OnEnemyAbilityComplete() {
    if (!turnRunning) return;
    if (curCardController) curCardController->DestroyCard(CardRemoveDelay);
    curCardController = {};
    StartRoutine(EnemyTurnComplete(CardRemoveDelay));
}

void EnemyTurnPhase::EndTurn() {
    StartRoutine(EnemyTurnComplete(CardRemoveDelay));
}

Routine EnemyTurnPhase::EnemyTurnComplete(float delay) {
    co_await Seconds(delay);
    // Whichever completion gets here first clears the flag; a later one stops.
    if (!std::exchange(turnRunning, false)) co_return;
    ++turnNumber;
    // A dead enemy prepares nothing further, but the event below is still raised.
    if (enemyRunner->isAlive) {
        if (enemyRunner->chargingTurnsLeft != 0) {
            enemyRunner->StartRoutine(enemyRunner->UpdateCharging(NextIntentDelay));
        } else {
            enemyRunner->StartRoutine(enemyRunner->QueueNextMove(NextIntentDelay));
        }
    }
    AdventureEvents::FireEnemyTurnComplete();
}

}  // namespace Tessal
