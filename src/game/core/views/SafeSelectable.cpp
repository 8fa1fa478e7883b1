/*
 * Compares the main camera's position at press and at tap, so that dragging the view does not
 * count as a click.
 */
#include "game/core/views/SafeSelectable.h"

#include "engine/world/Camera.h"

namespace Tessal {

TESSAL_COMPONENT(SafeSelectable);
TESSAL_COMPONENT(CampSelectable);

void SafeSelectable::OnCreate() {
    const auto button = self.As<Button>();
    button.OnPress(this, [this] { mouseDownCameraPos = Camera::Main().Position(); });
    button.OnTap(this, [this] {
        if ((Camera::Main().Position() - mouseDownCameraPos).Length() <= distanceThreshold) onClick.Raise();
    });
}

void CampSelectable::UpdateGlow() {
    highlightValue += highlightIncreasing ? *tickSpeed : -*tickSpeed;
    // The direction turns after the step, so the value can pass a bound by up to one step before
    // coming back.
    if (highlightValue >= maxHighlight) highlightIncreasing = false;
    if (highlightValue <= minHighlight) highlightIncreasing = true;
    self.Set("highlight", highlightValue);
}

}  // namespace Tessal
