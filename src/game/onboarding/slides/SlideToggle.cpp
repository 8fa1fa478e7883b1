/*
 * A tap updates every toggle under the same parent first and calls OnSelect last, so the override
 * already finds the new states.
 */
#include "game/onboarding/slides/SlideToggle.h"

#include "game/core/events/AudioEvents.h"

namespace Tessal {

void SlideToggle::OnCreate() {
    self.As<Button>().OnTap(this, &SlideToggle::OnTap);
}

void SlideToggle::OnTap() {
    for (const Ref<SlideToggle>& toggle : self.Parent().GetComponentsInChildren<SlideToggle>()) {
        // With A on, tapping B leaves just B on; tapping B again leaves none.
        toggle->isOn = toggle == this && !isOn;
        toggle->self.Set("selected", toggle->isOn);
    }
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    OnSelect();
}

}  // namespace Tessal
