/*
 * Animates the level badge and its experience ring. FillRing compares the hero's level with the
 * one on the badge and then either moves the ring or chains a full fill, a level-up and a refill
 * through completion callbacks. curLevel is what the badge counts as shown.
 */
#include "game/state/hero/LevelContainer.h"

#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(LevelContainer);

namespace {

constexpr float RingDelay = 1;
constexpr float RefillDuration = 0.5f;
constexpr float SwellScale = 1.75f;
constexpr float SwellDuration = 0.3f;

}  // namespace

void LevelContainer::Initialize(int level, float percentLeveled) {
    SetLevel(level);
    expGauge.SetFill(percentLeveled);
}

void LevelContainer::SetLevel(int level) {
    curLevel = level;
    levelText.SetText(level);
}

void LevelContainer::FillToPercent(float finalPercent, float fillDuration, float delay) {
    expGauge.FillTo(finalPercent, finalPercent == 0 ? 1 : fillDuration).SetDelay(delay);
}

void LevelContainer::FillRing(float finalPercent, float fillDuration) {
    const int newLevel = App::AdventurerLevel();
    if (newLevel <= curLevel) return FillToPercent(finalPercent, fillDuration, RingDelay);

    // From badge level 4 to hero level 6 with 0.3 left over, the ring fills once after a second,
    // the badge jumps straight to 6, and the ring refills to 0.3 in half a second.
    expGauge.FillTo(1, fillDuration).SetDelay(RingDelay).OnComplete(this, [this, finalPercent, newLevel] {
        TriggerLevelUp(newLevel);
        FillToPercent(finalPercent, RefillDuration, 0);
    });
}

void LevelContainer::TriggerLevelUp(int newLevel) {
    // Set before the swell ends, so that a FillRing started meanwhile does not level up again. The
    // text follows at full size.
    curLevel = newLevel;
    expGauge.SetFill(0);
    AudioEvents::FirePlayOpenSfx();
    levelContainer.ScaleTo(SwellScale, SwellDuration).SetEase(Ease::InCubic).OnComplete(this, [this, newLevel] {
        SetLevel(newLevel);
        fireworksObj.SetActive(true);
        AudioEvents::FirePlaySfx(sfxLevelUp, 0);
        levelContainer.ScaleTo(1, SwellDuration).SetEase(Ease::OutCubic);
    });
}

void LevelContainer::ShowLevelUp() {
    // Leaves the ring empty, as no refill follows.
    TriggerLevelUp(curLevel + 1);
}

void LevelContainer::KillAllAnimations() {
    expGauge.KillTweens();
}

}  // namespace Tessal
