/*
 * Picks the enemies of a battle node and stores their ids in contentIds, either from the route's
 * random table or as a single given boss.
 */
#include "game/adventure/run/BattleNodeState.h"

#include <set>

#include "base/Log.h"
#include "base/Random.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/enemies/EnemyData.h"

namespace Tessal {
namespace {

constexpr int Attempts = 10;

}  // namespace

void BattleNodeState::SetBasicEnemies(const RouteData& route) {
    // A roll of 0.25 or less gives a lone enemy, any other roll a pair.
    const int count = Random::Range(0.f, 1.f) <= 0.25f ? 1 : 2;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        contentIds = GetUniqueEnemies(route, count);
        // A draw of 7 and 7 makes a set of one against a list of two, so it is drawn again. After
        // the last attempt the pair stays, even if alike.
        if (std::set<int>(contentIds.begin(), contentIds.end()).size() == contentIds.size()) return;
    }
}

std::vector<int> BattleNodeState::GetUniqueEnemies(const RouteData& route, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(route.SelectEnemy().enemy->id);
    return ids;
}

void BattleNodeState::SetBossEnemy(const EnemyData& enemy) {
    Log::Info("Setting boss: {}", enemy.battlerName);
    Log::Info("Setting boss id: {}", enemy.id);
    contentIds = {enemy.id};
}

}  // namespace Tessal
