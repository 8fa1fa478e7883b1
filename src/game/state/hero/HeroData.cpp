/*
 * Reads the hero's definition: the battler's part first, then the avatar's animation names. Only
 * the two fields of a HitAnimation are required here.
 */
#include "game/state/hero/HeroData.h"

namespace Tessal {

TESSAL_DEFINITION(HeroData);

void HitAnimation::Fields(Archive& field) {
    field.Required("animName", animName);
    field.Required("hitTime", hitTime);
}

void HeroData::Fields(Archive& field) {
    // This override replaces the base version, so the battler's own fields are read only because
    // of this call.
    BattlerData::Fields(field);
    field("altBattlerName", altBattlerName);
    field("animIdleBattle", animIdleBattle);
    field("animIdleInjured", animIdleInjured);
    field("animDeath", animDeath);
    field("animRunBattle", animRunBattle);
    field("animRunInjured", animRunInjured);
    field("animVictory", animVictory);
    field("animGetHit", animGetHit);
    field("animBlockPartial", animBlockPartial);
    field("animBlockFull", animBlockFull);
    field("animIdleGather", animIdleGather);
    field("animRunGather", animRunGather);
    field("animsGatheringOre", animsGatheringOre);
    field("animsGatheringWood", animsGatheringWood);
    field("hubIdleAnimations", hubIdleAnimations);
}

}  // namespace Tessal
