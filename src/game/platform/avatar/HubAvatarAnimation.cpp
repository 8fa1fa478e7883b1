/*
 * Loads the pose of a hub visitor and checks that its name is among the hero's own idle
 * animations. Both Check and AnimationValues follow heroData without a null test, so Fields must
 * run first.
 */
#include "game/platform/avatar/HubAvatarAnimation.h"

#include "base/Lists.h"
#include "game/state/hero/HeroData.h"

namespace Tessal {

TESSAL_DEFINITION(HubAvatarAnimation);

void HubAvatarAnimation::Fields(Archive& field) {
    field.Required("heroData", heroData);
    field.Required("idleAnimation", idleAnimation);
    field("nicknameCanvasPosition", nicknameCanvasPosition);
}

void HubAvatarAnimation::Check() const {
    Require(Contains(AnimationValues(), idleAnimation), "idleAnimation must be one of the hero's hubIdleAnimations");
}

const std::vector<std::string>& HubAvatarAnimation::AnimationValues() const {
    return heroData->hubIdleAnimations;
}

}  // namespace Tessal
