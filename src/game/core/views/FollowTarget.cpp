/*
 * Flies to the target's last known position and aims again whenever the target has moved.
 */
#include "game/core/views/FollowTarget.h"

namespace Tessal {

TESSAL_COMPONENT(FollowTarget);

void FollowTarget::Follow(const SceneObject& newTarget, float seconds, float delay) {
    target = newTarget;
    duration = seconds;
    // The first tween aims at the object's own place, and a later update turns it towards the
    // target.
    targetLastPos = self.Position();
    DelaySeconds(delay, [this] { MoveToLastPosition(); });
}

void FollowTarget::OnUpdate() {
    if (!tween.IsActive() || !target || (target.Position() - targetLastPos).Length() < 1e-5f) return;
    targetLastPos = target.Position();
    MoveToLastPosition();
}

void FollowTarget::MoveToLastPosition() {
    // Each new aim starts the full duration again.
    tween.Kill();
    tween = self.MoveTo(targetLastPos, duration + 0.1f).SetEase(Ease::InQuint).OnComplete(this, [this] { Destroy(); });
}

}  // namespace Tessal
