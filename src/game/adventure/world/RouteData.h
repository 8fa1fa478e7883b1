#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/adventure/gathering/GatheringType.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/adventure/world/RegionNodeData.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/LootDropList.h"

namespace Tessal {

class CollectableLootData;
class EnemyData;
class EventListData;
class HubData;
class QuestData;
class RegionData;
class RouteAesthetic;
struct RouteGoalData;

enum class RouteLength { VeryShort, Short, Medium, Long };

struct EnemyEncounter {
    void Fields(Archive& field);

    const EnemyData* enemy = nullptr;
    float appearRate = 0;
};

struct GatheringTypeOption {
    void Fields(Archive& field);

    GatheringType type{};
    float frequency = 0;
};

/// All that a run on one route needs: its look, its goals, and what is met and found on the way.
class RouteData : public RegionNodeData {
public:
    using RouteLength = Tessal::RouteLength;
    enum class RouteType { Woods, Cave, Undergrowth, Dreamlight };
    enum class Difficulty { Easy, Medium, Hard };

    void Fields(Archive& field) override;
    void Check() const override;

    /// Throws for an id that has no name.
    std::string GetName() const;
    /// During a run, its goal may override it.
    int GetMinEnemyLevel() const override;
    Difficulty EnemyDifficulty() const;

    /// The goal of the active run; null between runs.
    const RouteGoalData* CurGoal() const;
    /// The base table's drops, then the current goal's.
    LootDropList LootTable() const;
    bool HasActiveQuest() const;
    bool BossIsActive() const;

    /// Null when there is none.
    const RouteGoalData* GetFinalNodeData(int goalId) const;
    /// A fresh draw among the goals of that type, preferring treasure that is not owned. Null when there is none.
    const RouteGoalData* GetFinalNodeData(RouteNodeState::Type nodeType) const;

    /// The nodes of a new run with that goal, numbered from 0. Throws for a goal that the route lacks.
    std::vector<std::shared_ptr<RouteNodeState>> GenerateNodes(int goalId) const;
    /// A champion or a boss, and the final node.
    std::vector<std::shared_ptr<RouteNodeState>> GenerateSingleNodeRoute(const RouteGoalData& goal) const;
    std::shared_ptr<RouteNodeState> CreateFinalNode(RouteNodeState::Type nodeType) const;
    static int GetNumBattleNodes(RouteLength length);
    static bool NodeListContainsEvent(const std::vector<std::shared_ptr<RouteNodeState>>& nodes);
    const EnemyEncounter& SelectEnemy() const;
    /// A weighted draw; the first entry when no weight reaches the draw.
    static const EnemyEncounter& SelectEncounter(const std::vector<EnemyEncounter>& encounters);
    GatheringType GetGatheringType() const;
    /// A share of what the hero's current level takes, more for longer runs.
    static int GetCompletionExp(RouteLength length);

    const RegionData* regionData = nullptr;
    const Tessal::LootTable* baseLootTable = nullptr;
    /// A route without one has no event nodes.
    const EventListData* eventList = nullptr;
    const RouteAesthetic* aesthetic = nullptr;
    int minEnemyLevel = 0;
    RouteType routeType{};
    std::vector<GatheringTypeOption> gatheringTypes;
    std::vector<RouteGoalData> goals;
    std::vector<EnemyEncounter> enemies;
};

/// What a run on a route is for, and how it ends.
struct RouteGoalData {
    void Fields(Archive& field);

    bool IsAvailable() const;
    bool HasBoss() const;

    bool IsVeryShort() const { return length == RouteData::RouteLength::VeryShort; }
    bool IsRoute() const { return nodeType == RouteNodeState::Type::Path; }
    bool IsHub() const { return nodeType == RouteNodeState::Type::Hub; }
    bool IsBoss() const { return nodeType == RouteNodeState::Type::Boss; }
    bool IsChampion() const { return nodeType == RouteNodeState::Type::Champion; }
    bool IsTreasure() const { return nodeType == RouteNodeState::Type::Treasure; }
    bool IsMaterials() const { return nodeType == RouteNodeState::Type::Materials; }
    bool IsAnimal() const { return nodeType == RouteNodeState::Type::Animal; }
    bool IsRouteOrBoss() const { return IsRoute() || IsBoss(); }

    int id = 0;
    /// Null for a goal that can be repeated.
    const QuestData* quest = nullptr;
    Sprite bgOverride;
    RouteData::RouteLength length = RouteData::RouteLength::Medium;
    /// The one battle of a VeryShort run.
    const EnemyData* enemy = nullptr;
    /// When above 0, it replaces the route's minimum enemy level.
    int levelOverride = 0;
    /// Of the final node.
    RouteNodeState::Type nodeType{};
    const RouteData* routeToUnlock = nullptr;
    const LootData* treasureData = nullptr;
    const CollectableLootData* animal = nullptr;
    const HubData* hubToReturnTo = nullptr;
    const HubData* hubToUnlock = nullptr;
    const QuestData* questCompletionPrereq = nullptr;
    Milestones::Milestone milestonePrereq{};
    /// Completing either of these two closes the goal.
    const QuestData* antiRequirement = nullptr;
    Milestones::Milestone milestoneToComplete{};
    LootDropList lastEnemyDropTable;
    LootDropList customLootTable;
    LootDropList customGatheringLoot;
};

}  // namespace Tessal
