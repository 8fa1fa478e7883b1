#pragma once

#include <string>

#include "base/Archive.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

/// A page of a slideshow: its picture, and the tag that chooses its texts.
class SlideData {
public:
    void Fields(Archive& field) {
        field("imageSprite", imageSprite);
        field("slideTag", slideTag);
    }

    /// Both throw for a tag that has no texts.
    std::string_view GetTitle() const;
    std::string_view GetParagraph() const;

    Sprite imageSprite;
    std::string slideTag;
};

}  // namespace Tessal
