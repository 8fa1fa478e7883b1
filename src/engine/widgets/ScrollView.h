#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A `ScrollView`: it clips its first child, the content, and scrolls it by drags and the wheel.
class ScrollView : public Widget<ScrollView> {
public:
    static constexpr const char* Mark = "snap";
    static constexpr const char* Kind = "ScrollView";
    using Widget::Widget;

    SceneObject Content() const;

    /// How far it is scrolled from the top, or from the left, from 0 to MaxScroll.
    float Scroll() const;
    float MaxScroll() const;
    void SetScroll(float scroll) const;
    /// A drag takes over from it.
    Tween ScrollTo(float scroll, float duration) const;
    /// The scroll that puts an object of the content at `place` in the view: 0 the start, 0.5 the middle, 1 the end.
    float ScrollToShow(const SceneObject& object, float place = 0.5f) const;

    /// While false, only code scrolls it.
    void SetDraggable(bool draggable) const;
    Event<>& OnScroll() const;
};

}  // namespace Tessal
