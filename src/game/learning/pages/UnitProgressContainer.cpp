/*
 * Shows a unit's icon and sets its ring at once, or fills the ring over time. Either way, an
 * amount of 1 or more ends with the sprite for a complete ring.
 */
#include "game/learning/pages/UnitProgressContainer.h"

#include "base/Lists.h"
#include "game/learning/pages/UnitIconData.h"

namespace Tessal {

TESSAL_COMPONENT(UnitProgressContainer);

void UnitProgressContainer::Initialize(std::string_view iconTag, float progress) const {
    progressGauge.SetFill(progress);
    iconImage.SetSprite(GetIcon(iconTag));
    ShowIfComplete(progress);
}

void UnitProgressContainer::Fill(float fillAmount, float duration, float delay) {
    // The sprite changes only after the animation, so a ring filling to 1 keeps its usual look
    // until then.
    progressGauge.FillTo(fillAmount, duration)
        .SetDelay(delay)
        .OnComplete(this, &UnitProgressContainer::ShowIfComplete, fillAmount);
}

Sprite UnitProgressContainer::GetIcon(std::string_view iconTag) {
    // If two definitions hold the same key, the first one found wins.
    const UnitIconData* slot = FirstOrNull(Definitions::All<UnitIconData>(),
                                           [&](const UnitIconData* each) { return Contains(each->keys, iconTag); });
    return slot ? slot->icon : Definitions::Get<UnitIconData>("iconSeedling").icon;
}

void UnitProgressContainer::ShowIfComplete(float progress) const {
    if (progress >= 1) progressGauge.SetSprite(completeFill);
}

}  // namespace Tessal
