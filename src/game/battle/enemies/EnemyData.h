/*
 * Describes an enemy as data: its type, animation names, distances and the cards it may play,
 * grouped in phases. A card's phaseChangeEffect names a phase by its index in cardsByPhase, so
 * reordering the phases changes what those indexes mean. The cards are held by plain pointers,
 * which nothing here frees.
 */
#pragma once

#include <string>
#include <vector>

#include "game/battle/cards/BattlerData.h"

namespace Tessal {

class EnemyCardData;

struct CardPhase {
    void Fields(Archive& field);

    std::string skinName;
    /// The first is played whenever no other is available, and earlier ones win among the mandatory.
    std::vector<const EnemyCardData*> cards;
};

class EnemyData : public BattlerData {
public:
    enum class EnemyType { Normal, Champion, Boss };

    void Fields(Archive& field) override;
    void Check() const override;

    bool IsNormal() const { return type == EnemyType::Normal; }
    bool IsChampion() const { return type == EnemyType::Champion; }
    bool IsBoss() const { return type == EnemyType::Boss; }
    bool IsBossOrChampion() const { return !IsNormal(); }
    // With the flag set, a boss or champion answers false here but keeps its type, and so its
    // multiple in GetExpReward.
    bool BossEffectsActive() const { return IsBossOrChampion() && !bossEffectsDisabled; }
    int GetExpReward(int level) const;

    /// "enemyType" in a file, where "type" names the class.
    EnemyType type = EnemyType::Normal;
    bool firstStrike = false;
    std::string animIdleBattle = "idle-battle";
    std::string animIdleInjured = "idle-defeat";
    std::string animRun = "run-battle";
    std::string animFlee = "run-battle";
    std::string animDeath = "die";
    std::string animChargingStart = "charge-start";
    std::string animChargingIdle = "charge-idle";
    float deathAnimDuration = 1;
    float strikeDistance = 2.5f;
    float verticalOffset = 0;
    bool bossEffectsDisabled = false;
    int goldMultiple = 1;
    std::vector<CardPhase> cardsByPhase;

private:
    void CheckPhase(const CardPhase& phase) const;
};

}  // namespace Tessal
