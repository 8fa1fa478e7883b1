#pragma once

#include "engine/View.h"

namespace Tessal {

/// One stroke of a character.
class CharacterStroke : public Component {
public:
    /// Of the guide, in which the strokes appear in turn.
    void Initialize(const Sprite& sprite, float showDelay) const;
    /// Of the still copy.
    void InitializePreview(const Sprite& sprite) const;

private:
    const Image image{self};
};

}  // namespace Tessal
