/*
 * Looks up its own item's Skeleton when the component starts.
 */
#include "game/state/hero/HeroSkeleton.h"

namespace Tessal {

TESSAL_COMPONENT(HeroSkeleton);

void HeroSkeleton::OnStart() {
    skeletonAnimation = self.As<Skeleton>();
}

}  // namespace Tessal
