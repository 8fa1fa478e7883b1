#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/audio/Sound.h"

namespace Tessal {

struct AnimationSfx {
    void Fields(Archive& field);

    Sound sfx;
    float startTime = 0;
    bool playInBattle = true;
};

/// An action of a battler. Its times are seconds from its start.
class AnimationData : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    std::string animName;
    float hitTime = 0;
    float totalTime = 0;
    std::vector<AnimationSfx> sfx;
    Vec2 animMovement;
};

}  // namespace Tessal
