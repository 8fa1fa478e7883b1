#pragma once

#include <memory>
#include <string>

#include "base/Definition.h"

namespace Tessal {

class QuestionData;
class SceneObject;

/// A kind of exercise: its view, and the language in which it may be answered.
class ExerciseData : public Definition {
public:
    enum class ExerciseType { TwoMultipleChoice, FourMultipleChoice, TrueOrFalse, WordBuilder, DrawCharacter };
    enum class AllowedAnswerTypes { Any, NativeOnly, TargetOnly };

    void Fields(Archive& field) override;

    /// Tosses a coin when either language will do.
    bool AnswerInTargetLanguage() const;
    void CreateExercise(const std::shared_ptr<QuestionData>& curQuestion, const SceneObject& parent) const;

    ExerciseType exerciseType{};
    /// The name of a template that holds an Exercise.
    std::string exercisePrefab;
    AllowedAnswerTypes allowedAnswerTypes{};
    /// The card is spoken as the question appears, whatever its category says.
    bool forceTtsOnReveal = false;
};

}  // namespace Tessal
