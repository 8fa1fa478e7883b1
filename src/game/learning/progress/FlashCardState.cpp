/*
 * Records a learner's answers to one card and turns them into progress. AddAnswer appends to the
 * answer string and, once enough answers are in, UpdateQuestionStatus grades the latest of them to
 * complete the card or, after a rest, to master it. The date of the last answer decides when a
 * repetition counts.
 */
#include "game/learning/progress/FlashCardState.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Log.h"
#include "game/learning/progress/EducationSaveData.h"

namespace Tessal {

namespace {

constexpr char Right = '1';
constexpr char Wrong = '0';
constexpr int AnswersGradedForWordBuilder = 3;

}  // namespace

void FlashCardState::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("answerString", answerString);
    field.Required("completed", completed);
    field.Required("lastAnswered", lastAnswered);
    field.Required("mastered", mastered);
    field.Required("masteredTimestamp", masteredTimestamp);
    field.Required("numSpacedReps", numSpacedReps);
}

void FlashCardState::AddAnswer(bool wasCorrect) {
    answerString += wasCorrect ? Right : Wrong;
    const int window = MinQuestionsBeforeComplete();
    Log::Debug("Adding answer, correct: {}, grade: {}", wasCorrect, GetGrade(window));
    // Before the date moves, since a repetition is measured from the answer before.
    if (NumAnswers() >= window) UpdateQuestionStatus();
    lastAnswered = DateTime::Now().ToBinary();
    needsToSave = true;
}

// One answer cannot both complete a card and count as its repetition. With a window of 5, "11011"
// gives 0.8 and completes the card, while "11010" gives 0.6 and leaves it open.
void FlashCardState::UpdateQuestionStatus() {
    const bool passed = GetGrade(MinQuestionsBeforeComplete()) >= PassGrade;
    if (!completed && passed) {
        Log::Debug("Grade above pass, setting complete");
        completed = true;
        CurEducation().CountCompletedCard();
    } else if (ReadyForSpacedRepitition()) {
        ++numSpacedReps;
        Log::Debug("Already completed, space repetition time. numRepetitions now: {}", numSpacedReps);
        // The failed repetition has been counted, and AddAnswer moves the date next, so the card
        // must rest again before another try.
        if (!passed) return;
        Log::Debug("Setting mastered");
        mastered = true;
        masteredTimestamp = DateTime::Now().ToBinary();
    }
}

float FlashCardState::GetGrade(int lastNumberOfAttempts) const {
    const auto first = answerString.end() - Clamp(lastNumberOfAttempts, 0, NumAnswers());
    const auto right = std::count(first, answerString.end(), Right);
    const auto wrong = std::count(first, answerString.end(), Wrong);
    // Without a right answer the division is skipped, which also avoids 0 / 0 for a card without
    // answers.
    return right == 0 ? 0 : static_cast<float>(right) / static_cast<float>(right + wrong);
}

bool FlashCardState::HasCorrectAnswer() const {
    return answerString.find(Right) != std::string::npos;
}

int FlashCardState::MinQuestionsBeforeComplete() {
    return CurEducation().MinCardsToComplete();
}

int FlashCardState::DaysSinceLastAttempt() const {
    return DateTime::Now().DayNumber() - LastAnsweredDate().DayNumber();
}

DateTime FlashCardState::RestedIfAnsweredBefore() {
    // With 3 days to rest, on the 10th this is the midnight that starts the 8th: an answer late on
    // the 7th has rested, one early on the 8th has not.
    return DateTime::Now().AddDays(1 - DaysToRest).Date();
}

bool FlashCardState::ReadyForSpacedRepitition(DateTime restEnd) const {
    return completed && !mastered && LastAnsweredDate() < restEnd;
}

bool FlashCardState::ReadyForWordBuilder() const {
    // Two right among the latest 3 give 0.67 and pass; one gives 0.33 and does not.
    return NumAnswers() >= CurEducation().MinCardsBeforeWordBuilder() &&
           GetGrade(AnswersGradedForWordBuilder) >= GradeToStartWordbuilder;
}

void FlashCardState::Print() const {
    Log::Info(
        "Card Answer State id: {} completed: {} numSpacedRepetitions: {} mastered: {} answer count: {} lastAttempt: {} "
        "daysSinceLastAttempt: {}",
        id, completed, numSpacedReps, mastered, NumAnswers(), LastAnsweredDate().Format("yyyy-MM-dd HH:mm:ss"),
        DaysSinceLastAttempt());
}

}  // namespace Tessal
