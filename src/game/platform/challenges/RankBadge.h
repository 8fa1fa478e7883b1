#pragma once

#include "engine/View.h"

namespace Tessal {

struct ChallengeRankData;

/// A rank as a large badge with its name.
class RankBadge : public Component {
public:
    void Initialize(const ChallengeRankData* rankData, float startingOpacity, float startingScale);

    /// With a `duration` of 0 both act at once, whatever the delay.
    void FadeIn(float duration, float delay) { Fade(1, duration, delay); }
    void FadeOut(float duration, float delay) { Fade(0, duration, delay); }
    void ScaleToZero(float duration, float delay, Ease ease);
    void SlamIn(float duration, float delay);
    void StartShine(float delay);

private:
    void Fade(float alpha, float duration, float delay);

    Image badge{this, "badge"};
    Text caption{this, "caption"};
    CanvasGroup cg{this, "cg"};
};

}  // namespace Tessal
