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
    void Initialize(std::shared_ptr<QuestionData> question, ExerciseData::ExerciseType type);

    const QuestionData& Question() const { return *questionData; }

protected:
    virtual void Ask(ExerciseData::ExerciseType type) = 0;
    void Report(bool correct, bool saveData = true) const;

private:
    void OnCreate() final;

    std::shared_ptr<QuestionData> questionData;
};

}  // namespace Tessal
