#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Rig.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

class AnimationData;

struct TrainingAnimationData {
    void Fields(Archive& field);

    bool IsSpecial() const { return strength >= 2; }

    const AnimationData* animation = nullptr;
    /// It also chooses how the dummy takes the hit.
    int strength = 0;
};

/// The animations of a hero's class, for battles and training. The one class is the definition "wordsmith".
class ClassData : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    std::string GetClassName() const { return "Wordsmith"; }

    int id = 0;
    Sprite icon;
    Rig skeletonData;
    float scale = 1;
    /// In world units.
    Vec2 size;
    std::string animBattleIdle;
    std::string animCasualIdle;
    std::string animWalk;
    std::vector<TrainingAnimationData> trainingAnimations;
};

}  // namespace Tessal
