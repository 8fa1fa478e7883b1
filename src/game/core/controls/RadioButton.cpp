/*
 * Keeps a group to one choice by broadcast: Select marks its own button first, then fires the
 * event, and subscribed buttons with the same groupId deselect unless they sent it.
 */
#include "game/core/controls/RadioButton.h"

#include "game/core/events/CommonEvents.h"

namespace Tessal {

TESSAL_COMPONENT(RadioButton);

void RadioButton::OnCreate() {
    button.OnTap(this, &RadioButton::Select, false);
}

void RadioButton::OnEnable() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &RadioButton::OnRadioButtonSelect);
}

void RadioButton::Select(bool silent) {
    SetSelected(true);
    CommonEvents::FireRadioButtonSelect(this, silent);
}

void RadioButton::Deselect() {
    // Fires nothing, so the answers to a selection cannot set off further rounds.
    SetSelected(false);
}

void RadioButton::SetSelected(bool on) {
    selected = on;
    button.Set("selected", on);
    button.SetInteractable(!on);
}

void RadioButton::OnRadioButtonSelect(const Ref<RadioButton>& selectedButton, bool) {
    if (selectedButton != this && *selectedButton->groupId == *groupId) Deselect();
}

}  // namespace Tessal
