#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A `PaintSurface`, on which the player paints with a finger or the mouse.
class PaintSurface : public Widget<PaintSurface> {
public:
    static constexpr const char* Mark = "brushSize";
    static constexpr const char* Kind = "PaintSurface";
    using Widget::Widget;

    /// Wipes it, and redraws it.
    void Clear() const;
    /// How many strokes were begun since it was last cleared.
    int StrokeCount() const;
};

}  // namespace Tessal
