/*
 * Shows a stroke's sprite, either fading in after a delay or at once as a preview.
 */
#include "game/learning/tracing/CharacterStroke.h"

namespace Tessal {

TESSAL_COMPONENT(CharacterStroke);

void CharacterStroke::Initialize(const Sprite& sprite, float showDelay) const {
    image.SetSprite(sprite);
    // Keeps the stroke unseen until its delay has passed.
    image.SetAlpha(0);
    image.FadeTo(1, 0.5f).SetDelay(showDelay);
}

void CharacterStroke::InitializePreview(const Sprite& sprite) const {
    image.SetSprite(sprite);
    image.Set("preview", true);
}

}  // namespace Tessal
