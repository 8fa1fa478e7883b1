#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/core/controls/IconButton.h"
#include "game/learning/exercises/Exercise.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class WordBuilderAnswer;
class WordBuilderButton;

/// The learner spells the answer from shuffled tiles. A wrong answer is reported only once they have seen the right
/// one.
class WordBuilder : public Exercise {
public:
    /// The answer or the alternative, as written, that tiles placed in this order spell, or null. Case, punctuation and
    /// the spaces, which the learner does not place, are not judged.
    const std::string* AcceptedAnswer(const std::vector<std::string>& placed) const;
    bool Accepts(const std::vector<std::string>& placed) const { return AcceptedAnswer(placed) != nullptr; }

    std::vector<Ref<WordBuilderButton>> buttons;
    Link<WordBuilderAnswer> answer{this, "answer"};
    const IconButton nextButton{this, "nextButton"};

private:
    void Ask() override;
    void InitializeAnswerButtons(const std::vector<std::string>& buttonContent);
    Routine SyncTextSize();

    void OnChunkSelect();
    void GoBack();
    void GoForward();
    void ShowVerdict(const std::string* accepted) const;
    Routine StartReview();
    void QuestionComplete();

    SceneObject rowOne{this, "rowOne"};
    SceneObject rowTwo{this, "rowTwo"};
    Button backButton{this, "backButton"};
    CanvasGroup buttonsCg{this, "buttonsCg"};
    CanvasGroup compareAnswerCg{this, "compareAnswerCg"};
    LanguageText comparativeAnswer{this, "comparativeAnswer"};
    Setting<Sprite> nextIcon{this, "nextIcon"};
    Setting<Sound> sfxBack{this, "sfxBack"};
    Setting<int> maxButtons{this, "maxButtons", 10};

    bool wasCorrect = false;
    bool submitted = false;
};

}  // namespace Tessal
