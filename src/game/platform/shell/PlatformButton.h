#pragma once

#include <string_view>

#include "engine/widgets/Image.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

/// A kit button on the platform's pages. It is a field like any widget, and needs no Script.
class PlatformButton : public PrimaryButton {
public:
    PlatformButton(Component* owner, std::string_view name);

    using Button::SetInteractable;
    void SetInteractable(bool interactable, bool recolorIfDisabled) const;
    void SetBackgroundColor(Color color) const { buttonImage.SetColor(color); }
    /// The template must put a NotificationBubble in the button.
    void ShowNotificationBubble(std::string_view textValue, float delay, bool silent) const;

private:
    Image buttonImage;
    Color originalColor;
};

}  // namespace Tessal
