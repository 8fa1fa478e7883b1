/*
 * A map point with its own list of enemies, whose level follows the adventurer's.
 */
#pragma once

#include <vector>

#include "game/adventure/world/RegionNodeData.h"

namespace Tessal {

class EnemyData;

class FrontierData : public RegionNodeData {
public:
    void Fields(Archive& field) override;

    /// Drawn anew at every call.
    int GetMinEnemyLevel() const override;
    // So large that the minimum level decides: at level 20 the other bound would be -79.
    int GetMaxLevelDeficit() const override { return 99; }

    std::vector<const EnemyData*> enemies;
    int minLevelAdvantage = 0;
    int maxLevelAdvantage = 0;
};

}  // namespace Tessal
