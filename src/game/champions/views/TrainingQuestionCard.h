#pragma once

#include <memory>
#include <string>

#include "engine/View.h"

namespace Tessal {

class QuestionCard;
class QuestionData;

/// The card over the dummy that shows the question being asked.
class TrainingQuestionCard : public Component {
public:
    void Initialize(std::shared_ptr<QuestionData> questionData, bool inTargetLanguage, const std::string& secondaryText,
                    const std::string& context, bool enableTts);
    /// Fades out after `delay`, and is then destroyed.
    void Hide(float delay);

private:
    Link<QuestionCard> questionCard{this, "questionCard"};
    CanvasGroup cg{this, "cg"};
};

}  // namespace Tessal
