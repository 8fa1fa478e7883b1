/*
 * Reads a kind of exercise from its definition, picks the language of the answer and builds the
 * exercise's view for a question.
 */
#include "game/learning/questions/ExerciseData.h"

#include "base/Random.h"
#include "game/learning/exercises/Exercise.h"

namespace Tessal {

TESSAL_DEFINITION(ExerciseData);

void ExerciseData::Fields(Archive& field) {
    field.Required("exerciseType", exerciseType);
    field.Required("exercisePrefab", exercisePrefab);
    field("allowedAnswerTypes", allowedAnswerTypes);
    field("forceTtsOnReveal", forceTtsOnReveal);
}

bool ExerciseData::AnswerInTargetLanguage() const {
    // Each call tosses anew, so a caller must keep the result, as QuestionManager does through
    // QuestionData::SetAnswer.
    if (allowedAnswerTypes == AllowedAnswerTypes::Any) return Random::Value() <= 0.5f;
    return allowedAnswerTypes == AllowedAnswerTypes::TargetOnly;
}

void ExerciseData::CreateExercise(const std::shared_ptr<QuestionData>& curQuestion, const SceneObject& parent) const {
    Instantiate<Exercise>(exercisePrefab, parent)->Initialize(curQuestion, exerciseType);
}

}  // namespace Tessal
