/*
 * Picks an enemy's next move from its current phase, using a history with one list of played cards
 * per turn. StartTurn has to open a turn's list before RecordAbilityUsage can write to it. Choose
 * first drops the cards ruled out by health or cooldown, then takes a due mandatory card, then
 * rolls by weight. Cooldowns and mandatory intervals both measure from the latest turn in the
 * history.
 */
#include "game/battle/enemies/MoveChooser.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/enemies/EnemyData.h"

namespace Tessal {

void MoveChooser::RecordAbilityUsage(const EnemyCardData* card, int turnNumber, bool previousTurn) {
    // In turn 3 an interrupted charge is filed under turn 2; in turn 0 it stays at 0.
    const int turn = previousTurn ? std::max(0, turnNumber - 1) : turnNumber;
    if (turn < Count(abilitiesUsed)) {
        abilitiesUsed[turn].push_back(card);
    } else {
        Log::Debug("Recording ability failed, turn index: {} arrayLength: {}", turn, abilitiesUsed.size());
    }
}

const EnemyCardData* MoveChooser::Choose(const CardPhase& phase, int turnNumber, float health) const {
    const Moves options = GetOptions(phase, turnNumber, health);
    float totalWeight = 0;
    for (const EnemyCardData* card : options) totalWeight += card->useProbability;
    const float roll = Random::Range(0.f, totalWeight);

    for (const EnemyCardData* card : options) {
        if (!IsDue(card, turnNumber)) continue;
        Log::Debug("MANDATORY INTERVAL ACTIVATED!");
        return card;
    }
    float weight = 0;
    for (const EnemyCardData* card : options) {
        weight += card->useProbability;
        // With weights 1 and 3 the roll lies between 0 and 4: 0.5 picks the first card, 2.5 the
        // second.
        if (roll >= weight) continue;
        Log::Debug("Ability chosen: {}", card->cardName);
        return card;
    }
    // Reached when no card is available or all the weights are 0.
    return phase.cards.front();
}

MoveChooser::Moves MoveChooser::GetOptions(const CardPhase& phase, int turnNumber, float health) const {
    Moves options;
    for (const EnemyCardData* card : phase.cards) {
        // The lower bound is exclusive and the upper inclusive, so at health 0.5 a card with
        // maximum 0.5 qualifies and one with minimum 0.5 does not.
        if (card->minHealthPercent < health && health <= card->maxHealthPercent &&
            !AbilityOnCooldown(card, turnNumber)) {
            options.push_back(card);
            Log::Debug("Added ability: {} to options", card->cardName);
        } else {
            Log::Debug("Ability on cooldown: {}", card->cardName);
        }
    }
    return options;
}

bool MoveChooser::IsDue(const EnemyCardData* card, int turnNumber) const {
    const int latest = GetLatestTurnAbilityUsed(card);
    Log::Debug("Mandatory Interval check for: {}  turnNumber: {} latest turn used: {} interval: {}", card->cardName,
               turnNumber, latest, card->mandatoryInterval);
    // A card never used counts as used in turn 0: with interval 3 it is first due at turn 3. Only
    // cards off cooldown get here, so a cooldown as long as the interval delays the card by a
    // turn.
    return card->mandatoryInterval > 0 && turnNumber - std::max(0, latest) >= card->mandatoryInterval;
}

bool MoveChooser::AbilityOnCooldown(const EnemyCardData* card, int turnNumber) const {
    if (turnNumber < card->startingCooldown) return true;
    const int latest = GetLatestTurnAbilityUsed(card);
    // With cooldown 2, a card used in turn 3 is blocked in turns 4 and 5 and free in turn 6.
    return card->cooldown > 0 && latest >= 0 && turnNumber - latest <= card->cooldown;
}

int MoveChooser::GetLatestTurnAbilityUsed(const EnemyCardData* card) const {
    int turn = Count(abilitiesUsed) - 1;
    while (turn >= 0 && !Contains(abilitiesUsed[turn], card)) --turn;
    return turn;
}

}  // namespace Tessal
