/*
 * Registers the small views under their names, so that templates can attach them, and sets a
 * weapon's picture.
 */
#include "game/core/views/SmallViews.h"

#include "game/state/hero/WeaponData.h"

namespace Tessal {

TESSAL_COMPONENT(FlashQuestion);
TESSAL_COMPONENT(ResourceCounter);
TESSAL_COMPONENT(WeaponIcon);
TESSAL_COMPONENT(PatrolWaypoint);
TESSAL_COMPONENT(CardHandView);

void WeaponIcon::Initialize(const WeaponData& weapon) {
    weaponImage.SetSprite(weapon.icon);
}

}  // namespace Tessal
