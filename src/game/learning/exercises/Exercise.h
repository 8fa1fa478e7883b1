#pragma once

#include <memory>

#include "engine/View.h"
#include "game/learning/questions/ExerciseData.h"
#include "game/learning/questions/QuestionData.h"

namespace Tessal {

/// A view that takes the answer to one question, and reports it once as EduEvents::OnQuestionAnswered. It then stays,
/// locked, until the battle's question phase or the training question is over.
class Exercise : public Component {
public:
    /// The question's direction is set by now.
    void Initialize(std::shared_ptr<QuestionData> question, ExerciseData::ExerciseType exerciseType);

    const QuestionData& Question() const { return *questionData; }
    ExerciseData::ExerciseType Type() const { return type; }
    bool IsReported() const { return reported; }

protected:
    virtual void Ask() = 0;
    /// Read the question before this: the deck may turn it round for its next turn.
    void Report(bool correct, bool saveData = true);

private:
    void OnCreate() final;

    std::shared_ptr<QuestionData> questionData;
    ExerciseData::ExerciseType type{};
    bool reported = false;
};

}  // namespace Tessal
