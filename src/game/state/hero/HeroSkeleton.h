#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Skeleton.h"

namespace Tessal {

/// Marks the Skeleton item that shows the hero.
class HeroSkeleton : public Component {
public:
    void Initialize() {}

    /// Its own item, from the first frame on.
    Skeleton skeletonAnimation;

private:
    void OnStart() override;
};

}  // namespace Tessal
