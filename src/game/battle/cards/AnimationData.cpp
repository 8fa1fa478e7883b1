/*
 * Loads a battler's action with its timing, sounds and movement, and checks that the hit falls
 * within it.
 */
#include "game/battle/cards/AnimationData.h"

namespace Tessal {

TESSAL_DEFINITION(AnimationData);

void AnimationSfx::Fields(Archive& field) {
    field.Required("sfx", sfx);
    field("startTime", startTime);
    field("playInBattle", playInBattle);
}

void AnimationData::Fields(Archive& field) {
    field.Required("animName", animName);
    field("hitTime", hitTime);
    field.Required("totalTime", totalTime);
    field("sfx", sfx);
    field("animMovement", animMovement);
}

void AnimationData::Check() const {
    // Strict: with totalTime 1, a hitTime of 1 fails. The default hitTime of 0 still demands a
    // totalTime above 0.
    Require(hitTime < totalTime, "hitTime must be below totalTime");
}

}  // namespace Tessal
