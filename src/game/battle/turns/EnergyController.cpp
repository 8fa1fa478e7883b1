/*
 * Holds the player's energy for the turn: it is refilled at the start, spent by chosen cards and
 * changed by events, with the label brought up to date after each change.
 */
#include "game/battle/turns/EnergyController.h"

#include <algorithm>
#include <string>

#include "game/battle/cards/BattleCardState.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(EnergyController);

void EnergyController::OnCreate() {
    Subscribe(AdventureEvents::OnCardChosen, &EnergyController::OnCardChosen);
    Subscribe(AdventureEvents::OnIncrementEnergy, &EnergyController::IncrementEnergy);
}

void EnergyController::OnCardChosen(const Ref<BattleCardController>& card) {
    // Never drops below zero: a cost of 2 with 1 energy left gives 0.
    energy = std::max(0, energy - card->cardState->TotalEnergyCost());
    StartRoutine(SyncEnergyText(0));
}

void EnergyController::IncrementEnergy(int increment, float delay) {
    energy = std::max(0, energy + increment);
    StartRoutine(SyncEnergyText(delay));
}

void EnergyController::StartTurn() {
    energy = MAX_ENERGY;
    StartRoutine(SyncEnergyText(0));
}

Routine EnergyController::SyncEnergyText(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Reads the energy after the delay, so overlapping updates all show the value current when
    // they wake.
    energyText.SetText(std::to_string(energy));
    energyCg.Set("empty", energy <= 0);
}

void EnergyController::Fade(float endAlpha, float duration, float delay) {
    energyCg.FadeTo(endAlpha, duration).SetDelay(delay);
}

}  // namespace Tessal
