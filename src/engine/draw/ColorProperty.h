#pragma once

#include "engine/scene/Items.h"

// For the widgets whose item has a `color`.
namespace Tessal {

inline Color ColorOf(const SceneObject& object) {
    return FromQt(ItemOf(object).property("color").value<QColor>());
}

inline Tween TweenColor(const SceneObject& object, Color end, float duration) {
    return Tween::To(
        object.AsTarget(), [object] { return ColorOf(object); }, [object](Color color) { object.Set("color", color); },
        end, duration);
}

}  // namespace Tessal
