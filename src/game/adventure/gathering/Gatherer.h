#pragma once

#include "engine/View.h"
#include "game/adventure/gathering/GatheringType.h"

namespace Tessal {

class Avatar;
class BaseSkinOption;
class HeroData;
struct HitAnimation;

/// The hero with a tool in hand, who runs in, strikes, and runs off.
class Gatherer : public Component {
public:
    void Initialize(GatheringType type, const BaseSkinOption* toolSkin, float stopX, float runDuration, float runDelay);
    const HitAnimation& GetStrikeAnimation(int bonus) const;
    void StartStrike(const std::string& animName, float delay);
    void RunOut();

private:
    bool IsGatheringWood() const;
    void SetIdleAnimation();
    void SetRunAnimation();
    Routine RunIn(float duration, float delay);

    Link<Avatar> avatar{this, "avatar"};

    const HeroData* hero = nullptr;
    GatheringType gatheringType{};
    float targetX = 0;
    /// The world's x at the screen's right edge.
    float screenWidthInWorldPoint = 0;
};

}  // namespace Tessal
