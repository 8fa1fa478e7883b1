#pragma once

#include <string_view>

#include "engine/View.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

/// One answer of a multiple choice or a true-or-false. A verdict shows as a colour, a movement and a mark.
class AnswerButton : public Component {
public:
    void SetText(std::string_view text, bool inTargetLanguage) const { answerText.SetAll(text, inTargetLanguage); }
    float FontSize() const { return answerText.FontSize(); }
    void SetInteractable(bool interactable) const { button.SetInteractable(interactable); }

    void ShowCorrect() const;
    void ShowIncorrect() const;
    void Reset() const;
    void Show(float duration) const;
    void Hide(float duration) const;

    /// In a true-or-false, 1 is true and 0 false.
    const Setting<int> id{this, "answerId"};
    const Button button{self};
    const LanguageText answerText{this, "answerText"};

private:
    void OnCreate() override;
    void ShowVerdict(std::string_view verdict, Color tint) const;

    const Image spriteImage{self};
    SceneObject verdictMark{this, "verdictMark"};
};

}  // namespace Tessal
