/*
 * Keeps the adrenaline value and shows it as a row of notches that grow and shrink. The value
 * changes at once and is announced, while the notches may lag behind until UpdateNotches compares
 * them with it and animates the difference. Each notch remembers the state it is heading for, so
 * that comparison holds even while tweens are running.
 */
#include "game/battle/turns/AdrenalineSystem.h"

#include <algorithm>
#include <cstdlib>

#include "base/Lists.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {
namespace {

constexpr float NotchStep = 0.15f;
constexpr float NotchSeconds = 0.2f;

}  // namespace

TESSAL_COMPONENT(AdrenalineNotch);
TESSAL_COMPONENT(AdrenalineSystem);

void AdrenalineNotch::OnCreate() {
    self.SetScale(isActive ? 1.f : 0.f);
}

void AdrenalineNotch::SetActive(bool active, bool animate, float delay) {
    if (isActive == active) return;
    // The flag changes before the delayed tween ends, so a further update counts this notch
    // correctly. The old tween is stopped, or it would go on pulling the scale the other way.
    isActive = active;
    scaling.Kill();
    const float target = active ? 1.f : 0.f;
    if (!animate) {
        self.SetScale(target);
        return;
    }
    scaling = self.ScaleTo(target, NotchSeconds).SetEase(Ease::InQuad).SetDelay(delay);
}

void AdrenalineSystem::OnCreate() {
    Subscribe(AdventureEvents::OnAdrenalineChange, &AdrenalineSystem::OnAdrenalineChange);
    Subscribe(AdventureEvents::OnCombatSystemVisible, [this](bool visible) { combatSystemVisible = visible; });
    tooltipButton.OnTap(this, &AdrenalineSystem::OpenTooltip);
}

void AdrenalineSystem::IncrementAdrenaline(int change, bool updateNotches, float delay) {
    // Changes beyond either end are cut off: 4 plus 100 gives 5, and 0 minus 1 stays 0. The event
    // is raised even when the value stays the same.
    numAdrenaline = std::clamp(numAdrenaline + change, 0, maxNotches);
    if (updateNotches) UpdateNotches(delay);
    AdventureEvents::FireNewAdrenaline(numAdrenaline);
}

void AdrenalineSystem::OnAdrenalineChange(int change, float /*delay*/) {
    IncrementAdrenaline(change, false, 0);
}

bool AdrenalineSystem::HasEnoughAdrenaline(int adrenalineUsed) const {
    return adrenalineUsed <= 0 || numAdrenaline >= adrenalineUsed;
}

void AdrenalineSystem::UpdateNotches(float startingDelay) {
    const int active = CountIf(notches, [](const Ref<AdrenalineNotch>& notch) { return notch->isActive; });
    const bool decreasing = numAdrenaline < active;
    const int changing = std::abs(numAdrenaline - active);
    // Steps run backwards when emptying, so that the rightmost notch goes first. From 4 filled to
    // 2, step starts at 1: the third notch waits 0.15 s and the fourth 0. From 1 to 3, the second
    // waits 0 and the third 0.15 s.
    int step = decreasing ? changing - 1 : 0;
    for (int i = 0; i < Count(notches); ++i) {
        const bool wanted = i < numAdrenaline;
        if (notches[i]->isActive == wanted) continue;
        notches[i]->SetActive(wanted, true, startingDelay + NotchStep * static_cast<float>(step));
        step += decreasing ? -1 : 1;
    }
}

void AdrenalineSystem::Fade(float endAlpha, float duration, float delay) {
    adrenalineCg.FadeTo(endAlpha, duration).SetDelay(delay);
}

void AdrenalineSystem::OpenTooltip() {
    if (combatSystemVisible) AdventureEvents::FireOpenAdrenalineTooltip();
}

}  // namespace Tessal
