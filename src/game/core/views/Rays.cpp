/*
 * Grows the rays from nothing while they turn without end, until their tweens are killed.
 */
#include "game/core/views/Rays.h"

#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(Rays);

void Rays::Initialize() {
    self.SetScale(0);
}

void Rays::Show(float endScale, float duration, float delay, bool silent) {
    self.ScaleTo(endScale, duration).SetDelay(delay).SetEase(Ease::OutBack);
    // Incremental loops add 20 degrees each second instead of jumping back. Only the growth and
    // the sound wait for the delay.
    self.RotateTo(20, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Incremental);
    if (!silent) AudioEvents::FirePlaySfx(sfxSpecialItem, delay);
}

void Rays::KillAnimations() {
    self.KillTweens();
}

}  // namespace Tessal
