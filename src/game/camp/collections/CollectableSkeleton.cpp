/*
 * Keeps a figure moving by a chain of callbacks: an idle ends in OnIdleComplete, which picks a
 * random action, and the action ends in the next idle. SetSkeleton starts the chain and needs data
 * to be set.
 */
#include "game/camp/collections/CollectableSkeleton.h"

#include "base/Random.h"
#include "engine/assets/Rig.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_COMPONENT(CollectableSkeleton);

void CollectableSkeleton::OnStart() {
    // Covers data that came with the setting; after Initialize the rig is already there and the
    // idle is not restarted.
    if (data && !skeletonAnimation) SetSkeleton();
}

void CollectableSkeleton::Initialize(const CollectableLootData* collectableData) {
    data = collectableData;
    SetSkeleton();
}

void CollectableSkeleton::SetSkeleton() {
    skeletonAnimation = self.As<Skeleton>();
    skeletonAnimation.SetRig(Rig(data->skeletonData));
    SetIdleAnimation();
}

void CollectableSkeleton::SetIdleAnimation() {
    skeletonAnimation.Play(data->idleAnimation, false, Callback(this, &CollectableSkeleton::OnIdleComplete));
}

void CollectableSkeleton::OnIdleComplete() {
    // Without actions there is nothing to pick from, so idle follows idle.
    if (data->actionAnimations.empty()) {
        SetIdleAnimation();
        return;
    }
    SetActionAnimation(Random::Pick(data->actionAnimations));
}

void CollectableSkeleton::SetActionAnimation(std::string_view name) {
    skeletonAnimation.Play(name, false, Callback(this, &CollectableSkeleton::SetIdleAnimation));
}

}  // namespace Tessal
