/*
 * Turns a level into health, kills and experience, where GetExpPerKill spreads a level's
 * experience over the kills it asks for, and reads and checks a battler's fields.
 */
#include "game/battle/cards/BattlerData.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "game/battle/cards/AnimationData.h"
#include "game/core/App.h"

namespace Tessal {

namespace {

constexpr float FirstHealthBase = 100;
constexpr float HealthGrowth = 1.05f;
constexpr float MaxHealthBase = 9999;
constexpr int MaxEnemiesPerLevel = 12;

}  // namespace

void BattlerData::Fields(Archive& field) {
    field.Required("id", id);
    field("battlerName", battlerName);
    field("icon", icon);
    field("healthMultiple", healthMultiple);
    field("skeletonRef", skeletonRef);
    field("scale", scale);
    field("size", size);
    field("cardAnimations", cardAnimations);
}

void BattlerData::Check() const {
    Require(healthMultiple > 0, "healthMultiple must be above 0");
}

int BattlerData::GetBaseHealth(int level, float healthMultiple) {
    // Level 3 gives about 110.25, cut to 110, or to 165 with a multiple of 1.5. The cap, reached
    // at level 96, comes before the multiple, which can therefore exceed it.
    const float growth = std::pow(HealthGrowth, static_cast<float>(level - 1));
    return static_cast<int>(std::min(growth * FirstHealthBase, MaxHealthBase) * healthMultiple);
}

int BattlerData::GetHeroBaseHealth() {
    return GetBaseHealth(App::AdventurerLevel());
}

int BattlerData::GetEnemiesToKillPerLevel(int curLevel) {
    // Level 1 would give 0, by which GetExpPerKill divides. Level 2 gives 8, level 3 gives 12
    // instead of 16.
    return curLevel == 1 ? 1 : std::min(8 * (curLevel - 1), MaxEnemiesPerLevel);
}

int BattlerData::GetExpPerKill(int enemyLevel) {
    const int levelExp = GetRelativeExpToLevel(enemyLevel);
    const int enemies = GetEnemiesToKillPerLevel(enemyLevel);
    // Level 3 has 5 / 12, which rounds to 0 and is raised to 1.
    const int exp = std::max(1, RoundToInt(static_cast<float>(levelExp) / static_cast<float>(enemies)));
    Log::Debug("GetExpPerKill: enemyLevel: {} relativeExpToLevel: {} enemiesPerLevel: {} return: {}", enemyLevel,
               levelExp, enemies, exp);
    return exp;
}

}  // namespace Tessal
