#pragma once

#include <string_view>

#include "engine/View.h"
#include "engine/world/Skeleton.h"
#include "game/core/Forward.h"

namespace Tessal {

/// A collectable or a camp animal that idles and, between idles, does one of its actions.
class CollectableSkeleton : public Component {
public:
    void Initialize(const CollectableLootData* collectableData);
    /// Puts the collectable's rig on the figure, in place of whatever it showed.
    void SetSkeleton();
    void SetIdleAnimation();
    void SetActionAnimation(std::string_view name);

    /// Optional so that a spot may hand one over later.
    Setting<const CollectableLootData*> data{this, "data", nullptr};

private:
    void OnStart() override;
    void OnIdleComplete();

    /// Its Script goes in the Skeleton that it drives.
    Skeleton skeletonAnimation;
};

}  // namespace Tessal
