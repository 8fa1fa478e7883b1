/*
 * Tests how an enemy picks its next move from a phase's list, by weight, cooldown, forced interval
 * and health. Each turn asks the chooser for a move, starts the turn and records the move as used,
 * which is what later choices depend on. The moves are named by single letters, so a whole fight
 * reads as a string with one letter per turn.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/enemies/MoveChooser.h"

namespace Tessal {
namespace {

class EnemyMoves : public testing::Test {
protected:
    // The fixed seed makes the weighted draws the same on each run.
    EnemyMoves() {
        Random::Seed(1);
        for (auto [card, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) card->cardName = name;
    }

    /// The names of the moves of so many turns, from a fresh start.
    std::string Play(int turns, float health = 1) {
        // A new chooser per call keeps cooldowns of one sequence out of the next.
        MoveChooser chooser;
        std::string played;
        for (int turn = 0; turn < turns; ++turn) {
            const EnemyCardData* move = chooser.Choose(phase, turn, health);
            chooser.StartTurn();
            chooser.RecordAbilityUsage(move, turn, false);
            played += move->cardName;
        }
        return played;
    }

    EnemyCardData a, b, c;
    CardPhase phase{"default", {&a, &b, &c}};
};

TEST_F(EnemyMoves, AreDrawnByWeight) {
    a.useProbability = 1;
    b.useProbability = 3;
    const std::string played = Play(2000);
    // Three of four weight parts give 2000 × 3/4 = 1500. A move left at its default weight is not
    // drawn at all.
    EXPECT_NEAR(std::ranges::count(played, 'b'), 1500, 80);
    EXPECT_EQ(std::ranges::count(played, 'c'), 0);
}

TEST_F(EnemyMoves, WaitOutTheirCooldownsWhileTheFirstStandsIn) {
    a.startingCooldown = 99;
    b.useProbability = 1;
    b.startingCooldown = 2;
    b.cooldown = 1;
    // On turns 0 and 1 b still waits, and a stands in despite its own long cooldown. From turn 2
    // on, b plays and then rests one turn.
    EXPECT_EQ(Play(7), "aababab");
}

TEST_F(EnemyMoves, ThatAreDueAreForcedInListOrder) {
    a.useProbability = 1;
    b.mandatoryInterval = c.mandatoryInterval = 3;
    // Both are due on turn 3; b goes first and c follows on turn 4. Three turns after each use
    // they are due again, on 6 and 7.
    EXPECT_EQ(Play(8), "aaabcabc");
}

TEST_F(EnemyMoves, NeedHealthAboveTheirMinimumAndUpToTheirMaximum) {
    b.useProbability = 1;
    b.minHealthPercent = 0.25f;
    b.maxHealthPercent = 0.5f;
    // The minimum is exclusive and the maximum inclusive: exactly 0.25 is refused, exactly 0.5 is
    // allowed.
    EXPECT_EQ(Play(1, 0.25f) + Play(1, 0.26f) + Play(1, 0.5f) + Play(1, 0.51f), "abba");
}

TEST_F(EnemyMoves, ThatWereInterruptedCountForThePreviousTurn) {
    MoveChooser chooser;
    chooser.RecordAbilityUsage(&b, 0, true);
    // An interrupted use is dated one turn back: turn 0 becomes -1, and turn 2 below becomes 1.
    EXPECT_EQ(chooser.GetLatestTurnAbilityUsed(&b), -1);
    chooser.StartTurn();
    chooser.StartTurn();
    chooser.RecordAbilityUsage(&b, 2, true);
    EXPECT_EQ(chooser.GetLatestTurnAbilityUsed(&b), 1);
}

}  // namespace
}  // namespace Tessal
