#pragma once

#include <vector>

#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/exercises/Exercise.h"

namespace Tessal {

class MultipleChoiceButton;

/// Two or four answers, of which the wrong ones are other cards of the question's category.
class MultipleChoice : public Exercise {
public:
    /// In random order, and fewer when the category runs out. No two of them, nor one and the card, share a text.
    static FlashCardList GetIncorrectAnswers(const FlashCardData& card, int numAnswers);

    /// As they lie in the grid.
    std::vector<Ref<MultipleChoiceButton>> answerButtons;

private:
    void Ask() override;
    Routine LayOut();
    void SizeCells() const;
    void SyncFontSizes() const;
    void SelectAnswer(const Ref<MultipleChoiceButton>& button);

    CanvasGroup canvasGroup{this, "canvasGroup"};
    SceneObject gridContent{this, "gridContent"};
};

}  // namespace Tessal
