#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"

namespace Tessal {

class Archive;

/// What the learner has made of one card. It is completed once known, and mastered if still known after a pause.
/// Neither is ever taken back.
class FlashCardState {
public:
    static constexpr float PassGrade = 0.8f;
    static constexpr float GradeToStartWordbuilder = 0.6f;
    /// Calendar days, not hours.
    static constexpr int DaysToRest = 3;

    FlashCardState() = default;
    explicit FlashCardState(int id) : id(id), needsToSave(true) {}

    /// Its document, in which every key is required.
    void Fields(Archive& field);

    void AddAnswer(bool wasCorrect);
    /// The share of right answers among the latest. With none it is 0, which passes no test.
    float GetGrade(int lastNumberOfAttempts) const;

    int NumAnswers() const { return static_cast<int>(answerString.size()); }
    bool HasBeenAnswered() const { return !answerString.empty(); }
    bool HasCorrectAnswer() const;
    static int MinQuestionsBeforeComplete();

    DateTime LastAnsweredDate() const { return DateTime::FromBinary(lastAnswered); }
    int DaysSinceLastAttempt() const;
    /// The midnight before which a card's last answer must lie for it to have rested by today.
    static DateTime RestedIfAnsweredBefore();

    bool ReadyToPractice() const { return !completed || ReadyForSpacedRepitition(); }
    /// Who asks about many cards passes the date, to consult the calendar only once.
    bool ReadyForSpacedRepitition(DateTime restEnd = RestedIfAnsweredBefore()) const;
    bool ReadyForWordBuilder() const;

    void Print() const;

    int id = 0;
    bool completed = false;
    /// Failed ones count too.
    int numSpacedReps = 0;
    bool mastered = false;
    std::int64_t masteredTimestamp = 0;
    /// Oldest first: "1" is right and "0" wrong.
    std::string answerString;
    std::int64_t lastAnswered = 0;
    /// Made or answered in this run. A save leaves it set, so that the next one makes up for a failure.
    bool needsToSave = false;

private:
    void UpdateQuestionStatus();
};

}  // namespace Tessal
