#pragma once

#include <string>
#include <vector>

#include "game/battle/cards/BattlerData.h"

namespace Tessal {

/// A strike of the gathering game.
struct HitAnimation {
    void Fields(Archive& field);

    std::string animName;
    float hitTime = 0;
};

/// The hero as a battler, and the names of the avatar's animations.
class HeroData : public BattlerData {
public:
    enum class ChatPose { Neutral, Inquisitive, Laughing, Worried, Sad, Angry, Happy, Excited };

    void Fields(Archive& field) override;

    std::string altBattlerName;
    std::string animIdleBattle;
    std::string animIdleInjured;
    std::string animDeath;
    std::string animRunBattle;
    std::string animRunInjured;
    std::string animVictory;
    std::string animGetHit;
    std::string animBlockPartial;
    std::string animBlockFull;
    std::string animIdleGather;
    std::string animRunGather;
    std::vector<HitAnimation> animsGatheringOre;
    std::vector<HitAnimation> animsGatheringWood;
    std::vector<std::string> hubIdleAnimations;
};

}  // namespace Tessal
