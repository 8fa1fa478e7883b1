#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A `DragArea`. It takes over drags that begin on it or on anything inside it, which then gets no tap.
class DragArea : public Widget<DragArea> {
public:
    static constexpr const char* Mark = "inertia";
    static constexpr const char* Kind = "DragArea";
    using Widget::Widget;

    /// How far the pointer moved on the screen. With `inertia` it goes on after the release, dying away.
    Event<Vec2>& OnDrag() const;
    Event<>& OnRelease() const;
    /// Ends the movement that follows a release.
    void StopMovement() const;
};

}  // namespace Tessal
