#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

class AnimationData;

/// What the hero and the enemies have in common, and the formulas of their levels.
class BattlerData : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    /// With a multiple of 1 this is the level's health base, of which every amount on a card is a fraction.
    static int GetBaseHealth(int level, float healthMultiple = 1);
    static int GetHeroBaseHealth();

    /// The total experience at which that level is complete.
    static int GetTotalExpToLevel(int curLevel) { return curLevel * curLevel; }
    static int GetTotalExpToReachLevel(int targetLevel) { return GetTotalExpToLevel(targetLevel - 1); }
    /// The experience that the level spans.
    static int GetRelativeExpToLevel(int curLevel) { return 2 * curLevel - 1; }
    static int GetEnemiesToKillPerLevel(int curLevel);
    static int GetExpPerKill(int enemyLevel);

    int GetHealth(int curLevel) const { return GetBaseHealth(curLevel, healthMultiple); }
    int GetHealthGainedThisLevel(int curLevel) const { return GetHealth(curLevel) - GetHealth(curLevel - 1); }

    int id = 0;
    std::string battlerName;
    Sprite icon;
    float healthMultiple = 1;
    /// A rig's name. It is loaded on demand.
    std::string skeletonRef;
    float scale = 1;
    /// In world units.
    Vec2 size;
    std::vector<const AnimationData*> cardAnimations;
};

}  // namespace Tessal
