/*
 * Shows or hides a hand card's two choice buttons together, starting hidden.
 */
#include "game/battle/hand/HandCardChoice.h"

namespace Tessal {

TESSAL_COMPONENT(HandCardChoice);

namespace {

constexpr float FadeDelay = 0.15f;
constexpr float FadeDuration = 0.175f;

}  // namespace

void HandCardChoice::OnCreate() {
    Show(false);
}

void HandCardChoice::Show(bool shown) {
    for (const CanvasGroup& button : buttons) {
        // A fade-in still waiting out its delay would otherwise bring a button back after it was
        // hidden.
        button.KillTweens();
        if (shown) {
            button.FadeTo(1, FadeDuration).SetDelay(FadeDelay);
        } else {
            button.SetAlpha(0);
        }
        button.SetBlocksInput(shown);
        button.SetInteractable(shown);
    }
}

}  // namespace Tessal
