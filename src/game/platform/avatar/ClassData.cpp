/*
 * Loads a hero class and its training attacks, then checks that the rig can play every animation
 * they name. Check relies on Fields having filled in the rig and the attacks' animation pointers,
 * which it follows without a null test.
 */
#include "game/platform/avatar/ClassData.h"

#include "base/Lists.h"
#include "game/battle/cards/AnimationData.h"

namespace Tessal {

TESSAL_DEFINITION(ClassData);

void TrainingAnimationData::Fields(Archive& field) {
    field.Required("animation", animation);
    field.Required("strength", strength);
}

void ClassData::Fields(Archive& field) {
    field.Required("id", id);
    field("icon", icon);
    field.Required("skeletonData", skeletonData);
    field("scale", scale);
    field("size", size);
    field.Required("animBattleIdle", animBattleIdle);
    field.Required("animCasualIdle", animCasualIdle);
    field.Required("animWalk", animWalk);
    field("trainingAnimations", trainingAnimations);
}

void ClassData::Check() const {
    std::vector animations{animBattleIdle, animCasualIdle, animWalk};
    for (const TrainingAnimationData& attack : trainingAnimations) animations.push_back(attack.animation->animName);
    for (const std::string& animation : animations) {
        Require(skeletonData.HasAnimation(animation), "its rig has no animation \"" + animation + "\"");
    }
    // Strengths 1, 1 and 2 pass with one special of three, while 2 and 2 fail because no normal
    // attack is left. An empty list fails too, although the field is optional to read.
    const int specialAttacks = CountIf(trainingAnimations, [](const auto& attack) { return attack.IsSpecial(); });
    Require(specialAttacks > 0 && specialAttacks < Count(trainingAnimations),
            "training needs a normal attack and a special one");
}

}  // namespace Tessal
