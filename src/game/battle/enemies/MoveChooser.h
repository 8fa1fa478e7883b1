#pragma once

#include <vector>

namespace Tessal {

class EnemyCardData;
struct CardPhase;

/// Remembers what an enemy has played, and chooses what it plays next. `turnNumber` is always the number of turns that
/// the enemy has completed.
class MoveChooser {
public:
    /// At the start of each of the enemy's turns.
    void StartTurn() { abilitiesUsed.emplace_back(); }
    /// An interrupted charge counts as used in the previous turn.
    void RecordAbilityUsage(const EnemyCardData* card, int turnNumber, bool previousTurn);

    /// The first mandatory move that is due; else one by weight; else the phase's first. `health` runs from 0 to 1.
    const EnemyCardData* Choose(const CardPhase& phase, int turnNumber, float health) const;
    bool AbilityOnCooldown(const EnemyCardData* card, int turnNumber) const;
    /// -1 when it was never used.
    int GetLatestTurnAbilityUsed(const EnemyCardData* card) const;

private:
    using Moves = std::vector<const EnemyCardData*>;

    Moves GetOptions(const CardPhase& phase, int turnNumber, float health) const;
    bool IsDue(const EnemyCardData* card, int turnNumber) const;

    /// By turn.
    std::vector<Moves> abilitiesUsed;
};

}  // namespace Tessal
