/*
 * Shows an enemy icon as a two-sided plate that bobs forever. Initialize sets up the figure and
 * leaves the back showing; Flip later narrows the plate to nothing, swaps the sides unseen and
 * widens it again. Fade shrinks the whole object instead.
 */
#include "game/adventure/nodes/EnemyNodeIcon.h"

#include <algorithm>

#include "game/battle/enemies/EnemyData.h"

namespace Tessal {

TESSAL_COMPONENT(EnemyNodeIcon);

void EnemyNodeIcon::OnStart() {
    iconTransform.OffsetTo(iconTransform.Offset() + Vec2{0, 20}, 2)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void EnemyNodeIcon::Initialize(const EnemyData* enemyData) {
    if (enemyData && !enemyData->skeletonRef.empty()) {
        figure.SetRig(Rig(enemyData->skeletonRef));
        figure.Play("idle-battle", true);
        // Scaled so that the figure fills the plate, whatever its size.
        const float size = std::max(enemyData->size.x, enemyData->size.y) * 100;
        // With a plate 190 high, an enemy of size 2 by 3 counts as 300 and gets a scale of about
        // 0.6; a size of zero falls back to 0.3.
        figure.SetScale(size > 0 ? frontIcon.Size().y * 0.95f / size : 0.3f);
    }
    self.Set("boss", enemyData && enemyData->IsBoss());
    frontIcon.SetActive(false);
    backIcon.SetActive(true);
}

void EnemyNodeIcon::Flip(float delay) {
    iconTransform.ScaleXTo(0, 0.2f).SetEase(Ease::InBack).SetDelay(delay).OnComplete(this, [this] {
        frontIcon.SetActive(!frontIcon.IsActive());
        backIcon.SetActive(!frontIcon.IsActive());
        iconTransform.ScaleXTo(1, 0.2f).SetEase(Ease::OutBack);
    });
}

void EnemyNodeIcon::Fade(float delay) {
    self.ScaleTo(0, 0.75f).SetEase(Ease::InBack).SetDelay(delay);
}

}  // namespace Tessal
