/*
 * Pops a small count in and out by animating its scale and alpha; Initialize sets the hidden state
 * from which a delayed Show starts.
 */
#include "game/platform/shell/NotificationBubble.h"

#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(NotificationBubble);

void NotificationBubble::Initialize() const {
    self.SetAlpha(0);
    self.SetScale(0);
    self.SetActive(true);
}

void NotificationBubble::Show(std::string_view textValue, float delay, bool silent) const {
    value.SetText(textValue);
    if (delay == 0) {
        self.SetAlpha(1);
        self.SetScale(1);
        return;
    }
    // With a delay of 1.5 it is opaque at 1.75 seconds and full size at 2.
    self.ScaleTo(1, 0.5f).SetEase(Ease::OutBack).SetDelay(delay);
    self.FadeTo(1, 0.25f).SetDelay(delay);
    if (!silent) AudioEvents::FirePlaySfx(sfxBubble, delay);
}

void NotificationBubble::Hide() const {
    // It may still be waiting to appear.
    self.KillTweens();
    self.ScaleTo(0, 0.5f).SetEase(Ease::InBack);
}

}  // namespace Tessal
