#pragma once

#include <string>
#include <vector>

#include "game/adventure/world/RegionNodeData.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class EnemyData;

class InvasionWaveData : public Definition {
public:
    void Fields(Archive& field) override;

    int id = 0;
    std::string waveName;
    int levelAdvantage = 0;
    std::vector<const EnemyData*> enemies;
    std::vector<LootQuantity> loot;
};

/// A series of battles, of which one new one arrives each day.
class InvasionData : public RegionNodeData {
public:
    void Fields(Archive& field) override;

    /// Of the pending wave. Throws when there is none.
    int GetMinEnemyLevel() const override;
    int GetMaxLevelDeficit() const override { return 99; }

    /// Null when there is none.
    const InvasionWaveData* GetWave(int waveId) const;

    std::vector<const InvasionWaveData*> waves;
};

}  // namespace Tessal
