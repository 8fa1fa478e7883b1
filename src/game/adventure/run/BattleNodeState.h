#pragma once

#include <vector>

#include "game/adventure/run/RouteNodeState.h"

namespace Tessal {

class EnemyData;
class RouteData;

/// A battle node while it is being generated. It is stored, and read back, as a plain node.
class BattleNodeState : public RouteNodeState {
public:
    using RouteNodeState::RouteNodeState;

    /// One enemy or two, drawn from the route's table; a few tries are made to keep the two apart.
    void SetBasicEnemies(const RouteData& route);
    /// Independent draws, which may repeat.
    static std::vector<int> GetUniqueEnemies(const RouteData& route, int count);
    void SetBossEnemy(const EnemyData& enemy);
};

}  // namespace Tessal
