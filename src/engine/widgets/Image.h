#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A `Picture`, or any item with a `color`: a Rectangle, or a kit piece. Each operation needs the property it names.
class Image : public Widget<Image> {
public:
    static constexpr const char* Mark = "color";
    static constexpr const char* Kind = "Picture";
    using Widget::Widget;

    /// `source`. An empty sprite shows nothing.
    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite) const;

    /// `color`, which multiplies a picture.
    Color GetColor() const;
    void SetColor(Color color) const;
    Tween ColorTo(Color color, float duration) const;

    /// `fill`, from 0 to 1.
    float Fill() const { return Number("fill"); }
    void SetFill(float fill) const { Set("fill", Clamp01(fill)); }
    Tween FillTo(float fill, float duration) const { return PropertyTo("fill", Clamp01(fill), duration); }
};

}  // namespace Tessal
