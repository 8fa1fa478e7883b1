#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"

namespace Tessal {

class HeroData;

/// The pose in which a spot of a hub shows its visitor.
class HubAvatarAnimation : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    /// What `idleAnimation` may be.
    const std::vector<std::string>& AnimationValues() const;

    const HeroData* heroData = nullptr;
    std::string idleAnimation;
    /// Where the nickname sits, in world units from the figure's feet.
    Vec2 nicknameCanvasPosition;
};

}  // namespace Tessal
