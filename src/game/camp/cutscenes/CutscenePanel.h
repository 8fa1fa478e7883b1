#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/widgets/Typewriter.h"

namespace Tessal {

struct CutsceneDialogue {
    void Fields(Archive& field);

    /// Rich text, with the typewriter's tags.
    std::string text;
    /// Seconds between the line before it fading and its own reveal.
    float delay = 0.3f;
};

/// One picture of a cutscene, with its lines.
class CutscenePanel : public Component {
public:
    static constexpr float FADE_DURATION = 1;

    void Initialize();
    void Show(float showPanelDelay);
    /// Completes the line that is being revealed, or else moves on from it.
    void Next();
    void Hide();

    bool IsComplete() const;
    /// From the start of a line's reveal until the player moves on from it.
    bool Interactable() const { return lineShown; }

private:
    void OnCreate() override;
    void TextAnimationStart();
    void TextAnimationComplete();
    Routine RevealLine(float delay);
    Routine ChangeLine();
    const CutsceneDialogue& CurCutsceneDialogue() const { return dialogue->at(dialogueIndex); }

    Typewriter textAnimator{this, "dialogueText"};
    CanvasGroup panelCG{this, "panelCG"};
    Setting<std::vector<CutsceneDialogue>> dialogue{this, "dialogue"};
    Setting<float> textFadeDuration{this, "textFadeDuration", 0.5f};

    int dialogueIndex = 0;
    bool textAnimating = false;
    bool lineShown = false;
};

}  // namespace Tessal
