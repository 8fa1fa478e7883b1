/*
 * Turns a release into a glide that keeps raising onDrag, and gives DragArea access to the
 * DragItem's events and glide.
 */
#include "engine/widgets/DragArea.h"

#include "engine/widgets/DragItems.h"

namespace Tessal {

void DragItem::OnDragEnd(Vec2 velocity) {
    if (inertia && velocity != Vec2{}) {
        const auto move = [this, carry = Carry(velocity), done = 0.f](float t) mutable {
            // The tween gives total progress, but onDrag takes steps: going from 0.3 to 0.5 raises
            // 0.2 of the carry.
            onDrag.Raise(carry * (t - std::exchange(done, t)));
        };
        glide = Tween::Run(ObjectOf(this).AsTarget(), GlideSeconds, move).SetEase(GlideEase).InRealTime();
    }
    // Raised after the glide is set, so a handler can still stop it.
    onRelease.Raise();
}

Event<Vec2>& DragArea::OnDrag() const {
    return ItemAs<DragItem>(*this).onDrag;
}

Event<>& DragArea::OnRelease() const {
    return ItemAs<DragItem>(*this).onRelease;
}

void DragArea::StopMovement() const {
    ItemAs<DragItem>(*this).glide.Kill();
}

}  // namespace Tessal
