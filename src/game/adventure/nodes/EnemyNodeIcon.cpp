#include "game/adventure/nodes/EnemyNodeIcon.h"

#include "game/battle/enemies/EnemyData.h"

namespace Tessal {

TESSAL_COMPONENT(EnemyNodeIcon);

void EnemyNodeIcon::OnStart() {
    iconTransform.OffsetTo(iconTransform.Offset() + Vec2{0, 20}, 2)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void EnemyNodeIcon::Initialize(const EnemyData* enemyData) {
    frontIcon.SetSprite(enemyData ? enemyData->icon : Sprite{});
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
