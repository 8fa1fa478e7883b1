/*
 * Tints a button to show whether it can be tapped, and passes notification text to the bubble
 * inside it.
 */
#include "game/platform/shell/PlatformButton.h"

#include "game/platform/shell/NotificationBubble.h"

namespace Tessal {

namespace {

constexpr Color DisabledColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// Members initialise in declaration order, so buttonImage has to stay declared ahead of
// originalColor, which reads it.
PlatformButton::PlatformButton(Component* owner, std::string_view name)
    : PrimaryButton(owner, name), buttonImage(*this), originalColor(buttonImage.GetColor()) {}

void PlatformButton::SetInteractable(bool interactable, bool recolorIfDisabled) const {
    SetInteractable(interactable);
    if (recolorIfDisabled) SetBackgroundColor(interactable ? originalColor : DisabledColor);
}

void PlatformButton::ShowNotificationBubble(std::string_view textValue, float delay, bool silent) const {
    const auto notificationBubble = GetComponentInChildren<NotificationBubble>();
    notificationBubble->Initialize();
    notificationBubble->Show(textValue, delay, silent);
}

}  // namespace Tessal
