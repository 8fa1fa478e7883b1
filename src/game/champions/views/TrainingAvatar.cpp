/*
 * Moves the player's figure into and out of its training stance and plays its attacks. StartAttack
 * hands the chosen attack back to the caller, and AnimationComplete puts the figure back into
 * battle idle when the action ends.
 */
#include "game/champions/views/TrainingAvatar.h"

#include <utility>
#include <vector>

#include "base/Random.h"
#include "game/platform/avatar/Avatar.h"
#include "game/platform/avatar/ClassData.h"

namespace Tessal {

TESSAL_COMPONENT(TrainingAvatar);

void TrainingAvatar::SetTrainingPose() {
    avatar->MoveX(-trainingPositionOffset, trainingMoveDuration, Ease::OutQuad);
    avatar->SetIdleAnimation(classData->animBattleIdle);
}

void TrainingAvatar::EndTrainingPose() {
    avatar->MoveX(trainingPositionOffset, trainingMoveDuration, Ease::OutQuad);
    avatar->SetIdleAnimation(classData->animCasualIdle);
}

const TrainingAnimationData& TrainingAvatar::StartAttack(bool specialAttack) {
    // Strengths 0 and 1 are normal attacks, 2 to 99 special ones. The class data needs at least
    // one attack in each range.
    const auto [lowest, highest] = specialAttack ? std::pair{2, 99} : std::pair{0, 1};
    std::vector<const TrainingAnimationData*> candidates;
    for (const TrainingAnimationData& attack : classData->trainingAnimations) {
        if (attack.strength >= lowest && attack.strength <= highest) candidates.push_back(&attack);
    }
    const TrainingAnimationData& attack = *Random::Pick(candidates);
    avatar->StartActionAnimation(*attack.animation, Callback(this, &TrainingAvatar::AnimationComplete));
    // The reference points into the class data, not into the local list, so it outlives this call.
    return attack;
}

void TrainingAvatar::AnimationComplete() {
    avatar->SetAnimation(classData->animBattleIdle, {}, true);
}

}  // namespace Tessal
