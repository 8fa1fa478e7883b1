/*
 * Shows a rank's badge and name and animates them; Initialize sets the opacity and scale from
 * which later fades and scalings start.
 */
#include "game/platform/challenges/RankBadge.h"

#include "game/platform/challenges/ChallengeManager.h"

namespace Tessal {

TESSAL_COMPONENT(RankBadge);

void RankBadge::Initialize(const ChallengeRankData* rankData, float startingOpacity, float startingScale) {
    badge.SetSprite(rankData->Tier()->badgeSprite);
    caption.SetText(rankData->RankName());
    caption.SetColor(rankData->Tier()->lightColor);
    cg.SetAlpha(startingOpacity);
    self.SetScale(startingScale);
}

void RankBadge::Fade(float alpha, float duration, float delay) {
    if (duration == 0) return cg.SetAlpha(alpha);
    cg.FadeTo(alpha, duration).SetDelay(delay);
}

void RankBadge::ScaleToZero(float duration, float delay, Ease ease) {
    self.ScaleTo(0, duration).SetDelay(delay).SetEase(ease);
}

// Both tweens share duration and delay, so opacity and size arrive together; OutBack overshoots 1
// before it settles there.
void RankBadge::SlamIn(float duration, float delay) {
    cg.FadeTo(1, duration).SetDelay(delay);
    self.ScaleTo(1, duration).SetDelay(delay).SetEase(Ease::OutBack);
}

void RankBadge::StartShine(float delay) {
    constexpr float SweepDuration = 0.75f;
    // Reset at once, not after the delay, so a repeated shine waits at its start.
    badge.Set("shine", 0.f);
    badge.PropertyTo("shine", 1, SweepDuration).SetDelay(delay).SetEase(Ease::Linear);
}

}  // namespace Tessal
