#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

/// A kit button with a `label` and an `icon`.
class IconButton : public PrimaryButton {
public:
    using PrimaryButton::PrimaryButton;

    void SetIcon(const Sprite& sprite) const { Set("icon", sprite.name); }
};

}  // namespace Tessal
