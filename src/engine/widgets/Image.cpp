/*
 * Keeps sprite and color in the item's properties rather than here. GetSprite checks the kind
 * before it reads `source`; the color methods make no such check themselves, since they also serve
 * items that are not pictures.
 */
#include "engine/widgets/Image.h"

#include "engine/draw/ColorProperty.h"

namespace Tessal {

Sprite Image::GetSprite() const {
    RequireKind("source", Kind);
    return {ItemOf(*this).property("source").toString().toStdString()};
}

void Image::SetSprite(const Sprite& sprite) const {
    Set("source", sprite.name);
}

Color Image::GetColor() const {
    return ColorOf(*this);
}

void Image::SetColor(Color color) const {
    Set("color", color);
}

Tween Image::ColorTo(Color color, float duration) const {
    return TweenColor(*this, color, duration);
}

}  // namespace Tessal
