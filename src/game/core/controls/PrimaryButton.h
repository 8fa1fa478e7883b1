#pragma once

#include <string_view>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace Tessal {

/// A kit button with its `label`. It is a field like any widget, and needs no Script.
class PrimaryButton : public Button {
public:
    PrimaryButton() = default;
    PrimaryButton(Component* owner, std::string_view name, Need need = Need::Required);

    using Button::SetInteractable;
    /// With `changeTextColor` the title turns white or grey to match.
    void SetInteractable(bool interactable, bool changeTextColor) const;
    void SetText(std::string_view text) const { titleText.SetText(text); }
    void SetTextColor(Color color) const { titleText.SetColor(color); }

    Text titleText;
};

}  // namespace Tessal
