#pragma once

#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Sound.h"

namespace Tessal {

/// A point of the region map: a route, a hub, the frontier or an invasion.
class RegionNodeData : public Definition {
public:
    void Fields(Archive& field) override;
    /// Every point can hold a battle, with a boss or without.
    void Check() const override;

    /// Keeps up with the hero, once the hero has outgrown the minimum.
    int GetBaseEnemyLevel() const;
    virtual int GetMinEnemyLevel() const { return 1; }
    /// How far enemies may fall behind the hero.
    virtual int GetMaxLevelDeficit() const { return 2; }

    int id = 0;
    Sound bgmBattle;
    Sound bgmBoss;
    std::vector<Sprite> battleBackgrounds;
};

}  // namespace Tessal
