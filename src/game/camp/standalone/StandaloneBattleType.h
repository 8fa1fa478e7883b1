#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "game/core/Forward.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class EnemyData;
class InvasionWaveData;

/// What a battle outside a route fights, what it pays, and what it records when it ends.
class StandaloneBattleType : public Component {
public:
    virtual void Initialize() {}
    virtual std::vector<const EnemyData*> GetEnemies() { return {}; }
    virtual const RegionNodeData* GetRegionNodeData() const { return nullptr; }
    virtual std::vector<LootInstance> GetForcedLoot() const { return {}; }
    virtual int GetEnemyLevel() const { return 1; }
    virtual void OnBattleComplete(bool /*success*/) {}
    virtual void OnReturnToCamp() {}
};

/// A battle at the frontier: three of its ordinary enemies, or, for a player who holds medallions, now and then one
/// champion or boss. A win pays medallions and counts on the frontier's leaderboard.
class FrontierBattleType : public StandaloneBattleType {
public:
    void Initialize() override;
    /// Draws them anew at every call.
    std::vector<const EnemyData*> GetEnemies() override;
    const RegionNodeData* GetRegionNodeData() const override;
    std::vector<LootInstance> GetForcedLoot() const override;
    /// Of the enemies that GetEnemies chose last.
    int GetEnemyLevel() const override;
    void OnBattleComplete(bool success) override;

    std::vector<const EnemyData*> GetBasicEnemies() const;
    /// A copy whose boss effects are off, so that the site's own enemy stays as it is.
    std::vector<const EnemyData*> GetBossOrChampion();

    const FrontierData* data = nullptr;
    int difficultyId = 0;
    std::vector<const EnemyData*> chosenEnemies;

private:
    void WriteLeaderboardEntry() const;

    Setting<const ItemLootData*> medallionData{this, "medallionData"};
    std::shared_ptr<EnemyData> championCopy;
};

/// One wave of an invasion, as the invasion log names it.
class InvasionBattleType : public StandaloneBattleType {
public:
    void Initialize() override;
    std::vector<const EnemyData*> GetEnemies() override;
    const RegionNodeData* GetRegionNodeData() const override;
    std::vector<LootInstance> GetForcedLoot() const override;
    int GetEnemyLevel() const override;
    void OnBattleComplete(bool success) override;
    void OnReturnToCamp() override;

    const InvasionData* invasionData = nullptr;
    int waveId = -1;
    const InvasionWaveData* wave = nullptr;
};

}  // namespace Tessal
