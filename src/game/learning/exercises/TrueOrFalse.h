#pragma once

#include "game/learning/exercises/Exercise.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class AnswerButton;

/// Offers a translation that is the real one about a third of the time. A false one is put right before moving on.
class TrueOrFalse : public Exercise {
public:
    bool IsRightAnswer(const AnswerButton& button) const;

    Links<AnswerButton> answerButtons{this, "answerButtons"};

private:
    void Ask() override;
    Routine ShowButtons();
    void SelectAnswer(const Ref<AnswerButton>& button);
    Routine ShowCorrectAnswerAndMoveOn(bool correct);
    Routine EndQuestion(bool correct, float delay);

    LanguageText translation{this, "translation"};
    bool answerIsTrue = false;
};

}  // namespace Tessal
