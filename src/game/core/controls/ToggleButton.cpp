/*
 * Flips on each tap, and stores and shows the new state before raising onClick, so handlers can
 * read it.
 */
#include "game/core/controls/ToggleButton.h"

#include "base/Log.h"

namespace Tessal {

TESSAL_COMPONENT(ToggleButton);

void ToggleButton::OnCreate() {
    self.As<Button>().OnTap(this, [this] {
        Log::Debug("Toggled {}", self.Name());
        Select(false);
    });
}

void ToggleButton::Select(bool silent) {
    selected = !selected;
    self.Set("selected", selected);
    if (!silent) onClick.Raise();
}

}  // namespace Tessal
