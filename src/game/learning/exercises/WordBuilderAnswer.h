#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "game/learning/exercises/WordChunks.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class WordBuilderButton;

/// The word builder's answer line, which grows by each tile tapped.
class WordBuilderAnswer : public Component {
public:
    void SetAnswerTarget(WordChunks answerChunks, bool answerInTargetLanguage);
    /// Gives the last tile back, if any is placed.
    void Backspace();
    /// The texts of the tiles placed, in the order placed.
    std::vector<std::string> Placed() const;

    const LanguageText answerText{this, "answerText"};
    WordChunks answerTarget;

private:
    void OnCreate() override;
    void OnWordBuilderButtonSelect(const Ref<WordBuilderButton>& button);
    void Render() const;

    std::vector<Ref<WordBuilderButton>> chunkStack;
};

}  // namespace Tessal
