/*
 * Fades an arrow in beside a tagged object and bobs it towards that object until it is hidden.
 * Show looks the target up and starts an endless yoyo on the arrow image, while OnLateUpdate moves
 * the whole arrow after the target. Without a target the arrow keeps its place and only bobs.
 */
#include "game/onboarding/tutorials/TutorialArrow.h"

#include <stdexcept>

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float GapToTarget = 24;

}  // namespace

TESSAL_COMPONENT(TutorialArrow);

void TutorialArrow::Initialize() {
    cg.KillTweens();
    cg.SetAlpha(0);
}

void TutorialArrow::Show() {
    cg.KillTweens();
    cg.FadeTo(1, FadeSeconds);
    target = Target();

    arrowImage.KillTweens();
    arrowImage.SetOffset({});
    arrowImage.OffsetTo(Heading() * *movementDistance, movementDuration)
        .SetEase(Ease::InQuad)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void TutorialArrow::Hide() {
    cg.KillTweens();
    // The bob runs until the fade is over, so the arrow does not freeze while it can still be
    // seen.
    cg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { arrowImage.KillTweens(); });
    target = {};
}

SceneObject TutorialArrow::Target() const {
    return target || pointsAt->empty() ? target : Scenes::FindWithTag(*pointsAt);
}

void TutorialArrow::OnLateUpdate() {
    if (!target) return;
    const Rect area = target.ScreenRect();
    // A 100 by 40 target, a 50 by 50 arrow and a movementDistance of 20 give a reach of (119, 89).
    // Pointing Up, the arrow sits 89 below the target's centre, which leaves 44 between their
    // edges.
    const Vec2 reach = (area.Size() + self.Size()) * 0.5f + Vec2{1, 1} * (movementDistance + GapToTarget);
    const Vec2 heading = Heading();
    self.SetScreenPosition(area.Center() - Vec2{heading.x * reach.x, heading.y * reach.y});
}

Vec2 TutorialArrow::Heading() const {
    switch (*direction) {
        case ArrowDirection::Up: return {0, 1};
        case ArrowDirection::Right: return {1, 0};
        case ArrowDirection::Down: return {0, -1};
        case ArrowDirection::Left: return {-1, 0};
    }
    throw std::out_of_range("direction is out of range: " + EnumName(*direction));
}

}  // namespace Tessal
