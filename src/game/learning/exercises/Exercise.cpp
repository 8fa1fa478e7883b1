/*
 * Holds what exercises share: the question, its type, the report of the answer, and removal when
 * the question or its phase ends.
 */
#include "game/learning/exercises/Exercise.h"

#include "game/core/events/AdventureEvents.h"
#include "game/core/events/EduEvents.h"

namespace Tessal {

void Exercise::OnCreate() {
    Subscribe(AdventureEvents::OnQuestionPhaseComplete, [this] { Destroy(); });
    Subscribe(EduEvents::OnQuestionComplete, [this] { Destroy(); });
}

void Exercise::Initialize(std::shared_ptr<QuestionData> question, ExerciseData::ExerciseType exerciseType) {
    questionData = std::move(question);
    type = exerciseType;
    // Comes last because Ask reads the question and type stored above.
    Ask();
}

void Exercise::Report(bool correct, bool saveData) {
    // Set before the event, so that its listeners already see IsReported as true.
    reported = true;
    EduEvents::FireQuestionAnswered(questionData, correct, saveData);
}

}  // namespace Tessal
