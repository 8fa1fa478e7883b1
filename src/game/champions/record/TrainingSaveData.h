#pragma once

#include <string>

#include "base/Json.h"
#include "base/Task.h"

namespace Tessal {

/// What training remembers between sessions.
class TrainingSaveData : public Tracked {
public:
    static constexpr int MaxMultiplierProgress = 300;

    TrainingSaveData() = default;
    /// The day's count starts again if the state is from another day.
    explicit TrainingSaveData(const Json& state);

    static std::string CurrentDateString();
    Json GetSaveState() const;

    bool AtMaxMultiplierProgress() const { return multiplierProgress >= MaxMultiplierProgress; }
    /// From 0 to 3: one less than the multiplier that is shown.
    int TrainingMultiplier() const { return multiplierProgress / 100; }
    int TrainingProgressIncrement() const;
    /// The gauge's fill, from 0 to 1.
    float TrainingProgress() const;

    void RecordAnswer(bool wasCorrect);
    /// Asks the server for `nextLoot`, which is "none:0" until it answers.
    Task<> ProcessLoot(bool oneHitLeftInRound);

    int curTrainingStreak = 0;
    int bestTrainingStreak = 0;
    /// Each hundred is a step of the multiplier.
    int multiplierProgress = 0;
    /// The correct answers of the practice day.
    int correctAnswersSinceAd = 0;
    std::string nextLoot = "ludo:1";
};

}  // namespace Tessal
