/*
 * Shows one colour as a radio button swatch, hidden until the frame after Initialize, and selects
 * it silently when its id is the chosen one.
 */
#include "game/platform/customizer/ColorSelection.h"

#include "game/core/controls/RadioButton.h"

namespace Tessal {

TESSAL_COMPONENT(ColorSelection);

void ColorSelection::Initialize(int colorId, int selectedId, Color color) {
    id = colorId;
    outerImage.SetColor(color);
    innerImage.SetColor(color);
    // Comes after id is set, because SyncButton compares against it.
    SyncButton(selectedId);

    cg.SetAlpha(0);
    DelayFrames(1, [this] { cg.SetAlpha(1); });
}

void ColorSelection::SyncButton(int selectedId) {
    if (selectedId == id) Select();
}

void ColorSelection::Select() {
    GetComponent<RadioButton>()->Select(true);
}

}  // namespace Tessal
