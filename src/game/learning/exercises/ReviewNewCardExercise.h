#pragma once

#include "engine/View.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class QuestionData;

/// Tells what a card means before it is first asked. Its end is EduEvents::OnReviewExerciseComplete.
class ReviewNewCardExercise : public Component {
public:
    static constexpr float CloseSeconds = 0.25f;

    void Initialize(const QuestionData& questionData);

    const Button closeButton{this, "buttonCg"};

private:
    void CloseExercise();

    Text answerText{this, "answerText"};
    LanguageText context{this, "context"};
    CanvasGroup cg{this, "cg"};
    CanvasGroup cardCg{this, "cardCg"};
    CanvasGroup buttonCg{this, "buttonCg"};
    Setting<float> mainCgDelay{this, "mainCgDelay", 0.5f};
    Setting<float> cardCgDelay{this, "cardCgDelay", 1.f};
    Setting<float> buttonCgDelay{this, "buttonCgDelay", 1.f};

    bool closed = false;
};

}  // namespace Tessal
