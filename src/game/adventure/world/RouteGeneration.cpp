/*
 * Builds the node list of a new run and makes the weighted draws for enemies and gathering.
 * GenerateNodes looks up the goal, hands a VeryShort one to GenerateSingleNodeRoute, and otherwise
 * lays down battles one by one with events, materials and rests between them, closing with the
 * final node. The experience for completing a run is also worked out here, from its length and the
 * hero's level.
 */
#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Random.h"
#include "game/adventure/run/BattleNodeState.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/core/App.h"
#include "game/devtools/GameSettings.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"

namespace Tessal {
namespace {

using Nodes = std::vector<std::shared_ptr<RouteNodeState>>;

float Roll() {
    return Random::Range(0.f, 1.f);
}

void AddNode(Nodes& nodes, RouteNodeType type) {
    nodes.push_back(std::make_shared<RouteNodeState>(type));
}

}  // namespace

Nodes RouteData::GenerateNodes(int goalId) const {
    const RouteGoalData* goal = GetFinalNodeData(goalId);
    // Only a saved run whose data changed beneath it can ask for a goal that is gone.
    if (!goal) throw std::invalid_argument(fmt::format("Route {} has no goal {}", id, goalId));
    Log::Info("Goal found: {} type: {}, length: {}", goal->id, EnumName(goal->nodeType), EnumName(goal->length));
    if (goal->IsVeryShort()) return GenerateSingleNodeRoute(*goal);

    const int numBattles = GetNumBattleNodes(goal->length);
    const std::shared_ptr<RouteNodeState> finalNode = CreateFinalNode(goal->nodeType);
    const bool big = numBattles > 3;
    // Medium and Long runs have a 70% chance of an event right after the first battle, provided
    // the route has an event list.
    const bool earlyEvent = Roll() < 0.7f && numBattles >= 4 && eventList;
    // This setting puts two events after each battle. The list then already holds an event, so the
    // later choice between Event and Materials gives only Materials.
    const bool allEvents = App::settings && App::settings->allEventNodes && eventList;

    Nodes nodes;
    int sinceEventOrMaterials = 0;
    int sinceRest = 0;
    // A Medium run has 4 battles: an event or materials node follows the second, and one rest
    // follows either the second or the third. At the last battle remaining is 1, and neither is
    // added.
    for (int remaining = numBattles; remaining > 0; --remaining) {
        auto battle = std::make_shared<BattleNodeState>(RouteNodeType::Enemy);
        battle->SetBasicEnemies(*this);
        nodes.push_back(battle);
        const bool first = nodes.size() == 1;

        if (allEvents) {
            AddNode(nodes, RouteNodeType::Event);
            AddNode(nodes, RouteNodeType::Event);
        }
        if (earlyEvent && first) AddNode(nodes, RouteNodeType::Event);

        ++sinceEventOrMaterials;
        if (remaining != 1 && sinceEventOrMaterials >= 2) {
            const float roll = Roll();
            // An early event rules out another one here, so without allEvents a run holds one
            // event at most.
            const bool canEvent = eventList && !NodeListContainsEvent(nodes);
            // A Short run is not big, so it gets Materials whatever the roll.
            const RouteNodeType type =
                big && canEvent && roll <= 0.5f ? RouteNodeType::Event : RouteNodeType::Materials;
            Log::Info("Route: nodeType: {} chanceOfEvent: {} Roll: {}", EnumName(type), 0.5f, roll);
            AddNode(nodes, type);
            sinceEventOrMaterials = 0;
        }

        ++sinceRest;
        if (remaining != 1 && sinceRest >= 2) {
            // The first try has a 40% chance. After a miss the counter reaches 3 at the next
            // battle and the rest is certain, unless that battle is the last.
            if (sinceRest > 2 || Roll() < 0.4f) {
                AddNode(nodes, RouteNodeType::Rest);
                sinceRest = 0;
            } else {
                sinceRest = 2;
            }
        }
    }
    if (finalNode->type == RouteNodeType::Boss) AddNode(nodes, RouteNodeType::Rest);
    nodes.push_back(finalNode);

    // Numbering waits for the full list, as the number of nodes between battles varies, and makes
    // each id equal to its index.
    for (int i = 0; i < Count(nodes); ++i) nodes[i]->SetId(i);
    return nodes;
}

// Needs goal.enemy, which RouteData::Check guarantees for a VeryShort goal. The enemy decides
// between Boss and Champion; the goal's nodeType decides only the final node.
Nodes RouteData::GenerateSingleNodeRoute(const RouteGoalData& goal) const {
    const std::shared_ptr<RouteNodeState> finalNode = CreateFinalNode(goal.nodeType);
    auto battle =
        std::make_shared<BattleNodeState>(goal.enemy->IsBoss() ? RouteNodeType::Boss : RouteNodeType::Champion);
    Log::Info("goal id: {} length: {} nodeType: {}, enemy: {}", goal.id, EnumName(goal.length), EnumName(goal.nodeType),
              goal.enemy->battlerName);
    battle->SetBossEnemy(*goal.enemy);
    battle->SetId(0);
    finalNode->SetId(1);
    return {battle, finalNode};
}

// A type that no goal has still yields a node of that type, so the result is never null.
std::shared_ptr<RouteNodeState> RouteData::CreateFinalNode(RouteNodeState::Type nodeType) const {
    const RouteGoalData* goal = GetFinalNodeData(nodeType);
    return std::make_shared<RouteNodeState>(goal ? goal->nodeType : nodeType);
}

// Counts battles alone; the nodes between them and the final one come on top. A new length without
// a case here ends in the throw.
int RouteData::GetNumBattleNodes(RouteLength length) {
    switch (length) {
        case RouteLength::VeryShort: return 1;
        case RouteLength::Short: return 3;
        case RouteLength::Medium: return 4;
        case RouteLength::Long: return 6;
    }
    throw std::out_of_range("length");
}

bool RouteData::NodeListContainsEvent(const Nodes& nodes) {
    return Any(nodes, [](const auto& node) { return node->type == RouteNodeType::Event; });
}

const EnemyEncounter& RouteData::SelectEnemy() const {
    return SelectEncounter(enemies);
}

const EnemyEncounter& RouteData::SelectEncounter(const std::vector<EnemyEncounter>& encounters) {
    return Random::PickWeighted(encounters, &EnemyEncounter::appearRate, Random::Weighing::Reaching);
}

// Weighs by frequency as SelectEncounter does by appearRate. Check refuses an empty list, so there
// is something to draw.
GatheringType RouteData::GetGatheringType() const {
    return Random::PickWeighted(gatheringTypes, &GatheringTypeOption::frequency, Random::Weighing::Reaching).type;
}

int RouteData::GetCompletionExp(RouteLength length) {
    const int span = App::CurCardAdventure()->hero->GetTotalRelativeExpRequiredToLevel();
    float exp = static_cast<float>(span) * 0.25f;
    if (length == RouteLength::Long) exp *= 1.75f;
    if (length == RouteLength::Medium) exp *= 1.25f;
    const int rounded = RoundToInt(exp);
    Log::Info("Completion exp, hero exp to level: {}, given exp: {}, rounded: {}", span, exp, rounded);
    return rounded;
}

}  // namespace Tessal
