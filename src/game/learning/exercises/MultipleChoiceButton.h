#pragma once

#include <memory>

#include "engine/View.h"

namespace Tessal {

class AnswerButton;
class FlashCardData;

/// Offers one card's text as the answer, and announces its tap as EduEvents::OnMultipleChoiceAnswer.
class MultipleChoiceButton : public Component {
public:
    void SetQuestion(std::shared_ptr<FlashCardData> card, bool answerInTargetLanguage);

    Link<AnswerButton> answerButton{this, "answerButton"};
    std::shared_ptr<FlashCardData> question;

private:
    void OnCreate() override;
    void PlayTts();

    Button ttsContainer{this, "ttsContainer"};
};

}  // namespace Tessal
