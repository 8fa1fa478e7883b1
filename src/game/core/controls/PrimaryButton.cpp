/*
 * Pairs a button with its title: a button named "play" takes "play.label" as its text, looked up
 * only if the button itself tests true.
 */
#include "game/core/controls/PrimaryButton.h"

#include "game/core/App.h"

namespace Tessal {

PrimaryButton::PrimaryButton(Component* owner, std::string_view name, Need need) : Button(owner, name, need) {
    if (*this) titleText = Text(owner, std::string(name) + ".label");
}

void PrimaryButton::SetInteractable(bool interactable, bool changeTextColor) const {
    SetInteractable(interactable);
    if (changeTextColor) SetTextColor(interactable ? App::Colors::White : App::Colors::disabled);
}

}  // namespace Tessal
