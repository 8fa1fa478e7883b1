#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// How many units of a template or a picture make one world unit.
inline constexpr float PixelsPerUnit = 100;

/// The `Camera` of a `World`. Its position is the world point at the centre of the World's parent; move and tween it
/// like any object.
class Camera : public Widget<Camera> {
public:
    static constexpr const char* Mark = "orthographicSize";
    static constexpr const char* Kind = "Camera";
    using Widget::Widget;

    /// The camera of the active World that was made last; empty when there is none.
    static Camera Main();

    /// Half the visible height, in world units.
    float OrthographicSize() const { return Number(Mark); }
    void SetOrthographicSize(float size) const { Set(Mark, size); }
    /// Visible width over visible height.
    float Aspect() const;

    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;

    /// Multiplies the pictures and figures of its World.
    void SetAmbientLight(Color color) const;
};

}  // namespace Tessal
