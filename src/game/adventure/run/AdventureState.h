#pragma once

#include <memory>
#include <vector>

#include "game/adventure/run/RouteNodeState.h"

namespace Tessal {

class HeroState;

/// The run in progress. Every change that matters for resuming it queues a game save. Make it with make_shared.
class AdventureState : public std::enable_shared_from_this<AdventureState> {
public:
    AdventureState() = default;

    void Fields(Archive& field);
    /// Queues no save.
    void Initialize(int routeId, int goalId, int maxHealth);
    /// Makes this the current run.
    void StartAdventure();
    void EndAdventure();

    bool IsActive() const { return routeId >= 0; }
    bool RouteGenerated() const { return !route.empty(); }

    /// Takes the generated nodes, and stands on the first.
    void InitializeRouteNodesFile(std::vector<std::shared_ptr<RouteNodeState>> nodes);
    /// Marks the last node as final, each time the run is shown.
    void InitializeRouteNodes();
    /// Null when there is none.
    std::shared_ptr<RouteNodeState> GetNodeState(int nodeId) const;
    void SetNodeComplete(int nodeId);
    void UpdateCurNode(int nodeId);

    std::shared_ptr<HeroState> GetHeroState() const;
    void SetHealth(int newHealth);
    /// Stays between 0 and the hero's maximum.
    void AddHealth(int amount);

    void AddOmen(int omenId);
    void SetWounds(std::vector<int> cardIds);
    void AddWounds(const std::vector<int>& cardIds);

    int health = -1;
    int routeId = -1;
    int curNodeId = -1;
    int goalId = 0;
    std::vector<int> omenIds;
    std::vector<std::shared_ptr<RouteNodeState>> route;
    std::vector<int> woundIds;
};

}  // namespace Tessal
