/*
 * Reports a tap on its object with the id from Initialize, which also hides the button at once and
 * fades it in after the delay.
 */
#include "game/core/controls/CloseButton.h"

#include "game/core/events/CommonEvents.h"

namespace Tessal {

TESSAL_COMPONENT(CloseButton);

void CloseButton::OnCreate() {
    self.As<Button>().OnTap(this, &CloseButton::OnClick);
}

void CloseButton::Initialize(std::string buttonId, float displayDelay) {
    id = std::move(buttonId);
    self.SetAlpha(0);
    self.FadeTo(1, 0.5f).SetDelay(displayDelay);
}

void CloseButton::OnClick() {
    CommonEvents::FireCloseButtonPressed(id);
}

}  // namespace Tessal
