/*
 * Shows one panel and types out its lines one at a time. Show reveals the first line, and Next
 * then either skips the running animation or fades the text and reveals the following line. The
 * typewriter's callbacks keep textAnimating, which Next and IsComplete both depend on.
 */
#include "game/camp/cutscenes/CutscenePanel.h"

#include "base/Lists.h"

namespace Tessal {

TESSAL_COMPONENT(CutscenePanel);

void CutsceneDialogue::Fields(Archive& field) {
    field.Required("text", text);
    field("delay", delay);
}

void CutscenePanel::OnCreate() {
    textAnimator.OnStart(this, &CutscenePanel::TextAnimationStart);
    textAnimator.OnComplete(this, &CutscenePanel::TextAnimationComplete);
}

void CutscenePanel::Initialize() {
    panelCG.SetAlpha(0);
    textAnimator.SetAlpha(0);
}

bool CutscenePanel::IsComplete() const {
    // The index ends one past the last line: with 3 lines the panel is complete at index 3, after
    // the third line has been dismissed.
    return dialogueIndex >= Count(*dialogue) && !textAnimating;
}

void CutscenePanel::Show(float showPanelDelay) {
    StartRoutine(RevealLine(showPanelDelay + FADE_DURATION));
    panelCG.FadeTo(1, FADE_DURATION).SetDelay(showPanelDelay);
}

void CutscenePanel::Next() {
    if (textAnimating) return textAnimator.Skip();
    lineShown = false;
    self.Set("waiting", false);
    ++dialogueIndex;
    textAnimator.FadeTo(0, textFadeDuration);
    if (!IsComplete()) StartRoutine(ChangeLine());
}

void CutscenePanel::Hide() {
    // A skip may find it still waiting to appear.
    StopAllRoutines();
    panelCG.KillTweens();
    panelCG.FadeTo(0, FADE_DURATION).SetEase(Ease::InQuad);
}

Routine CutscenePanel::ChangeLine() {
    // The old text must have faded out first, because RevealLine replaces it at once.
    co_await Seconds(textFadeDuration);
    co_await RevealLine(CurCutsceneDialogue().delay);
}

Routine CutscenePanel::RevealLine(float delay) {
    textAnimator.SetText(CurCutsceneDialogue().text);
    co_await Seconds(delay);
    textAnimator.SetAlpha(1);
    lineShown = true;
    textAnimator.Start();
}

void CutscenePanel::TextAnimationStart() {
    textAnimating = true;
}

void CutscenePanel::TextAnimationComplete() {
    textAnimating = false;
    self.Set("waiting", true);
}

}  // namespace Tessal
