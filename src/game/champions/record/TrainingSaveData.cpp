/*
 * Holds the rules of the training record: how answers move the streaks, the multiplier gauge and
 * the day's count, and how the next loot is fetched. The state is restored from JSON and written
 * back with the current date, which tells the next load whether the day's count still holds.
 */
#include "game/champions/record/TrainingSaveData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Log.h"
#include "cloud/CloudFunctions.h"
#include "game/core/App.h"
#include "game/core/helpers/Extensions.h"

namespace Tessal {

TrainingSaveData::TrainingSaveData(const Json& state) {
    const JsonReader reader(state, "the training data");
    Archive field(reader);
    field("curTrainingStreak", curTrainingStreak);
    field("bestTrainingStreak", bestTrainingStreak);
    field("multiplierProgress", multiplierProgress);
    field("correctAnswersSinceAd", correctAnswersSinceAd);
    field("nextLoot", nextLoot);
    const auto practiceDate = field.Claim("practiceDate");
    // Only the day's count is cleared; streaks and multiplier carry over. A state without a date
    // keeps its count.
    if (practiceDate && practiceDate->String() != CurrentDateString()) correctAnswersSinceAd = 0;
}

std::string TrainingSaveData::CurrentDateString() {
    return DateTime::Now().Format("yyyy-MM-dd");
}

Json TrainingSaveData::GetSaveState() const {
    return {{"curTrainingStreak", curTrainingStreak},
            {"bestTrainingStreak", bestTrainingStreak},
            {"multiplierProgress", multiplierProgress},
            {"correctAnswersSinceAd", correctAnswersSinceAd},
            {"practiceDate", CurrentDateString()}};
}

int TrainingSaveData::TrainingProgressIncrement() const {
    // Higher steps take longer: from zero, 2 right answers reach 100, 5 more reach 200, and 10
    // more reach 300.
    switch (TrainingMultiplier()) {
        case 1: return 20;
        case 2: return 10;
        default: return 50;
    }
}

float TrainingSaveData::TrainingProgress() const {
    // At 250 the gauge shows 0.5. The full 300 would come out of the remainder as 0, so it is
    // answered separately.
    return AtMaxMultiplierProgress() ? 1 : static_cast<float>(multiplierProgress % 100) / 100;
}

void TrainingSaveData::RecordAnswer(bool wasCorrect) {
    if (!wasCorrect) {
        // A wrong answer leaves the best streak and the day's count untouched.
        multiplierProgress = 0;
        curTrainingStreak = 0;
        return;
    }
    ++correctAnswersSinceAd;
    bestTrainingStreak = std::max(bestTrainingStreak, ++curTrainingStreak);
    multiplierProgress = std::min(multiplierProgress + TrainingProgressIncrement(), MaxMultiplierProgress);
}

Task<> TrainingSaveData::ProcessLoot(bool oneHitLeftInRound) {
    // Cleared before the call, so the previous loot cannot be paid again while the server is
    // answering or after it has failed.
    nextLoot = "none:0";
    try {
        const Json loot = co_await App::functions->Call(
            "champions-processTrainingLoot",
            {{"multiplier", TrainingMultiplier() + 1}, {"oneHitLeftInRound", oneHitLeftInRound}});
        nextLoot = loot.is_string() ? loot.get<std::string>() : DumpJson(loot);
        Log::Info("Next loot: {}", nextLoot);
    } catch (const CloudError&) {
        Extensions::LogFunctionsExceptions({std::current_exception()}, "TrainingSaveData:ProcessLoot");
    }
}

}  // namespace Tessal
