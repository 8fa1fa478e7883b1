#pragma once

#include <memory>

#include "engine/View.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class FlashCardData;

/// One card with both its texts, in a word list, on a reward banner or on a slide.
class WordListCard : public Component {
public:
    /// A preview has no buttons, and needs no signed-in player.
    void Initialize(std::shared_ptr<FlashCardData> card, bool previewMode);

private:
    void OnCreate() override;
    void RenderCardText() const;
    Routine AwaitSpeechClip();
    void SwapCharacterSet();

    Image completionImage{this, "completionImage"};
    LanguageText nativeText{this, "nativeText"};
    LanguageText nativeContext{this, "nativeContext"};
    LanguageText targetText{this, "targetText"};
    LanguageText targetContext{this, "targetContext"};
    SceneObject buttons{this, "buttons"};
    Button ttsButton{this, "ttsButton"};
    Button characterSwapButton{this, "characterSwapButton"};
    Button reportButton{this, "reportButton"};

    std::shared_ptr<FlashCardData> cardData;
    bool showingSecondaryText = false;
};

}  // namespace Tessal
