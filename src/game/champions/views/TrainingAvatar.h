#pragma once

#include "engine/scene/Fields.h"

namespace Tessal {

class Avatar;
class ClassData;
struct TrainingAnimationData;

/// The player's figure as a fighter in training: it steps up to the dummy and strikes it.
class TrainingAvatar : public Component {
public:
    void SetTrainingPose();
    void EndTrainingPose();
    /// Plays a random attack, normal or special, and returns it, so that the dummy can take the hit in time.
    const TrainingAnimationData& StartAttack(bool specialAttack);

    Link<Avatar> avatar{this, "avatar"};

private:
    void AnimationComplete();

    Setting<const ClassData*> classData{this, "classData"};
    /// How far the figure steps in, in its parent's units.
    Setting<float> trainingPositionOffset{this, "trainingPositionOffset", 1.f};
    Setting<float> trainingMoveDuration{this, "trainingMoveDuration", 0.35f};
};

}  // namespace Tessal
