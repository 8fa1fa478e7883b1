/*
 * Shows health as a fill, a label and a slower trail behind the fill. Health values are divided by
 * the maximum given to Initialize, so that must be above zero and set before any update.
 */
#include "game/battle/hud/HealthBar.h"

#include <algorithm>

#include <fmt/format.h>

namespace Tessal {

TESSAL_COMPONENT(HealthBar);

namespace {

constexpr float TrailDelay = 0.25f;
constexpr float TrailDuration = 0.5f;

}  // namespace

void HealthBar::Initialize(float startingHealth, float max, bool hidden) {
    maxHealth = max;
    healthHidden = hidden;
    SetProgress(startingHealth / maxHealth);
    // Puts the trail level with the fill, so that a newly set up bar doesn't play a loss from its
    // former value.
    gauge.Set("trail", gauge.Fill());
    if (healthHidden) healthText.SetText("Unknown");
}

void HealthBar::SetHealthPercent(float newHealth) {
    if (healthHidden) {
        healthText.SetText("Unknown");
        return;
    }
    // A blow beyond the last point reads as 0: a health of -5 out of 40 shows "0 / 40".
    newHealth = std::max(0.f, newHealth);
    SetProgress(newHealth / maxHealth);
    healthText.SetText(fmt::format("{} / {} ", newHealth, maxHealth));
}

void HealthBar::SetProgress(float percentFull) {
    const float before = gauge.Fill();
    gauge.SetFill(percentFull);
    // The paler bar behind catches up a moment later, so that a loss reads at a glance.
    trail.Kill();
    // From 0.5 to 0.3 the trail lingers and then slides down; a gain moves it up at once.
    if (percentFull < before) {
        trail = gauge.PropertyTo("trail", gauge.Fill(), TrailDuration).SetDelay(TrailDelay).SetEase(Ease::OutQuad);
    } else {
        gauge.Set("trail", gauge.Fill());
    }
}

}  // namespace Tessal
