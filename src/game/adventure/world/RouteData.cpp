/*
 * Loads routes with their goals, refuses inconsistent data, and answers questions that depend on
 * the player's progress: which goal is current, what is open, what drops and how hard the enemies
 * are. Progress comes from App::CurCardAdventure(), so the same route can answer differently from
 * one moment to the next. CurGoal finds the active run's goal, and the minimum enemy level and the
 * loot table build on it. Check sets rules that other methods lean on, such as unique goal ids and
 * an enemy for each VeryShort goal.
 */
#include "game/adventure/world/RouteData.h"

#include <array>
#include <map>
#include <set>

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/adventure/events/EventListData.h"
#include "game/adventure/gathering/GatheringData.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteAesthetic.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_DEFINITION(RouteData);

namespace {

/// Of region 0, by id.
constexpr std::array RouteNames{
    "Emerald Acres",   "Rosewood Way",     "The Hollow",          "Elderstone Pass",    "Riverside",
    "Deadwood",        "Invasion",         "Thistlemoor",         "Twilight Clearing",  "Snaregrove",
    "Sanguinary Fens", "The Divide",       "The Divide Frontier", "Slitherspan",        "Hazy Hamlet",
    "The Oracle",      "Enchanted Glades", "Specter's Veil",      "Slumbering Caverns",
};

// False for null, and also for a quest that is ready to turn in, so a goal tied to a quest closes
// before the quest is handed in.
bool IsUnderWay(const QuestData* quest) {
    return quest && App::CurCardAdventure()->questLog->HasQuest(quest->id) && !quest->ReadyToTurnIn();
}

// False for null, so an absent antiRequirement never closes a goal, while an absent prerequisite
// needs its own null test in IsAvailable.
bool IsCompleted(const QuestData* quest) {
    return quest && App::CurCardAdventure()->questLog->QuestIsCompleted(quest->id);
}

}  // namespace

void EnemyEncounter::Fields(Archive& field) {
    field.Required("enemy", enemy);
    field.Required("appearRate", appearRate);
}

void GatheringTypeOption::Fields(Archive& field) {
    field.Required("type", type);
    field.Required("frequency", frequency);
}

// enemies and gatheringTypes are not Required here, yet Check refuses a route where either is
// empty. A route without an eventList passes.
void RouteData::Fields(Archive& field) {
    RegionNodeData::Fields(field);
    field.Required("regionData", regionData);
    field.Required("baseLootTable", baseLootTable);
    field("eventList", eventList);
    field.Required("aesthetic", aesthetic);
    field.Required("minEnemyLevel", minEnemyLevel);
    field("routeType", routeType);
    field("gatheringTypes", gatheringTypes);
    field.Required("goals", goals);
    field("enemies", enemies);
}

void RouteData::Check() const {
    RegionNodeData::Check();
    Require(!enemies.empty(), "a route needs enemies");
    Require(!Any(enemies, [](const EnemyEncounter& entry) { return entry.enemy->IsBossOrChampion(); }),
            "champions and bosses are fought only as a goal's enemy");
    Require(!gatheringTypes.empty(), "a route needs kinds of gathering");
    // GetGatheringType can draw any of these kinds, so one without a GatheringData would leave the
    // draw with no game to match it.
    for (const GatheringTypeOption& option : gatheringTypes) {
        Require(Any(Definitions::All<GatheringData>(),
                    [&option](const GatheringData* data) { return data->gatheringType == option.type; }),
                "there is no gathering game for " + EnumName(option.type));
    }

    // A repeated goal id would make the lookup by id ambiguous, as a run stores only its goalId.
    // closable counts the Path, Hub and Animal goals.
    std::set<int> ids;
    std::map<RouteNodeType, int> closable;
    for (const RouteGoalData& goal : goals) {
        const std::string subject = fmt::format("goal {} ", goal.id);
        const RouteNodeType type = goal.nodeType;
        Require(ids.insert(goal.id).second, subject + "is there twice");
        // Both directions matter: GenerateSingleNodeRoute uses the enemy without a null test, and
        // GenerateNodes places no goal enemy in a longer run.
        Require(goal.IsVeryShort() == (goal.enemy != nullptr), subject + "has an enemy exactly when it is VeryShort");
        Require(!RouteNodeState(type).IsBattleNode() && type != RouteNodeType::Quest &&
                    type != RouteNodeType::Landmark && type != RouteNodeType::Camp && type != RouteNodeType::None,
                subject + "cannot end in a " + EnumName(type) + " node");
        // Only a goal with a quest may end in a Hub, for example.
        Require(goal.quest || type == RouteNodeType::Treasure || type == RouteNodeType::Path ||
                    type == RouteNodeType::Materials || type == RouteNodeType::Animal,
                subject + "has no quest, and must end in Treasure, Path, Materials or Animal");
        Require(!goal.IsTreasure() || goal.treasureData, subject + "needs its treasure");
        Require(!goal.IsRoute() || goal.routeToUnlock, subject + "needs the route that it finds");
        Require(!goal.IsHub() || goal.hubToUnlock, subject + "needs the hub that it finds");
        Require(!goal.IsAnimal() || goal.animal, subject + "needs its animal");
        Require(
            !Any(goal.customGatheringLoot.lootDrops, [](const LootDrop& drop) { return drop.lootData->IsUnique(); }),
            subject + "cannot gather unique loot");
        if (goal.IsRoute() || goal.IsHub() || goal.IsAnimal()) {
            // The count rises before the test, so a second Hub goal makes it 2 and fails. With one
            // goal per type, the random draw in GetFinalNodeData can return only that one.
            Require(++closable[type] == 1, "a route has one " + EnumName(type) + " goal at most");
            // A quest does not count as such a condition here.
            Require(goal.antiRequirement || goal.milestoneToComplete != Milestones::Milestone::None,
                    subject + "needs a condition that closes it");
        }
    }
    // Goals without a quest end in Treasure, Path, Materials or Animal, and Path and Animal need a
    // closing condition, so only a Treasure or Materials goal can meet this. It leaves something
    // to run when all other goals are closed.
    Require(Any(goals,
                [](const RouteGoalData& goal) {
                    return !goal.quest && !goal.questCompletionPrereq && !goal.antiRequirement &&
                           goal.milestonePrereq == Milestones::Milestone::None &&
                           goal.milestoneToComplete == Milestones::Milestone::None;
                }),
            "a route needs a goal that is always open");
}

std::string RouteData::GetName() const {
    // Names exist for region 0 alone, ids 0 to 18: id 7 gives Thistlemoor, id 19 throws. A new
    // route needs its name at the index of its id.
    if (regionData->id != 0 || id < 0 || id >= Count(RouteNames)) {
        throw std::logic_error(fmt::format("No name for route_name_{}_{}", regionData->id, id));
    }
    return RouteNames[id];
}

// An override replaces the minimum even downwards: with minEnemyLevel 5, a levelOverride of 3
// gives 3, while 0 leaves 5. Between runs CurGoal is null and the route's own value stands.
int RouteData::GetMinEnemyLevel() const {
    const RouteGoalData* goal = CurGoal();
    return goal && goal->levelOverride > 0 ? goal->levelOverride : minEnemyLevel;
}

// For a hero at level 10, a base enemy level of 9 is Easy, 10 or 11 Medium, and 12 or more Hard.
RouteData::Difficulty RouteData::EnemyDifficulty() const {
    const int advantage = GetBaseEnemyLevel() - App::AdventurerLevel();
    if (advantage < 0) return Difficulty::Easy;
    return advantage < 2 ? Difficulty::Medium : Difficulty::Hard;
}

const RouteGoalData* RouteData::CurGoal() const {
    // A run that has ended is stored as a fresh one, whose goal is 0.
    if (!CardAdventureState::OnAdventure()) return nullptr;
    // Goal ids are unique only within a route, so the run's goalId has meaning only for the route
    // that the run is on.
    return GetFinalNodeData(App::CurCardAdventure()->curAdventure->goalId);
}

LootDropList RouteData::LootTable() const {
    // A copy, so appending the goal's drops leaves the shared base table as it was.
    LootDropList drops = baseLootTable->table;
    if (const RouteGoalData* goal = CurGoal()) Append(drops.lootDrops, goal->customLootTable.lootDrops);
    return drops;
}

bool RouteData::HasActiveQuest() const {
    return Any(goals, [](const RouteGoalData& goal) { return IsUnderWay(goal.quest); });
}

// Needs a VeryShort goal that is open now and whose enemy is a boss; a champion does not count.
bool RouteData::BossIsActive() const {
    return Any(goals, [](const RouteGoalData& goal) { return goal.HasBoss() && goal.IsAvailable(); });
}

const RouteGoalData* RouteData::GetFinalNodeData(int goalId) const {
    return FindIf(goals, [goalId](const RouteGoalData& goal) { return goal.id == goalId; });
}

const RouteGoalData* RouteData::GetFinalNodeData(RouteNodeState::Type nodeType) const {
    std::vector<const RouteGoalData*> candidates;
    for (const RouteGoalData& goal : goals) {
        // These point into goals, so a result stays valid only while that list is unchanged.
        if (goal.nodeType == nodeType) candidates.push_back(&goal);
    }
    if (nodeType == RouteNodeType::Treasure) {
        // With three treasures of which two are owned, the third is certain. With all three owned
        // the candidates stay as they were, so a goal is still found.
        auto unowned = Where(candidates, [](const RouteGoalData* goal) {
            return !goal->treasureData || !App::CurCardAdventure()->inventory->HasLoot(goal->treasureData);
        });
        if (!unowned.empty()) candidates = std::move(unowned);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

// Only id and nodeType are Required, since the need for the others depends on the goal:
// RouteData::Check asks for treasureData on a Treasure goal, or for enemy on a VeryShort one.
void RouteGoalData::Fields(Archive& field) {
    field.Required("id", id);
    field("quest", quest);
    field("bgOverride", bgOverride);
    field("length", length);
    field("enemy", enemy);
    field("levelOverride", levelOverride);
    field.Required("nodeType", nodeType);
    field("routeToUnlock", routeToUnlock);
    field("treasureData", treasureData);
    field("animal", animal);
    field("hubToReturnTo", hubToReturnTo);
    field("hubToUnlock", hubToUnlock);
    field("questCompletionPrereq", questCompletionPrereq);
    field("milestonePrereq", milestonePrereq);
    field("antiRequirement", antiRequirement);
    field("milestoneToComplete", milestoneToComplete);
    field("lastEnemyDropTable", lastEnemyDropTable);
    field("customLootTable", customLootTable);
    field("customGatheringLoot", customGatheringLoot);
}

// All conditions must hold at once. The milestones are passed on without a test for None, so goals
// that set none rely on Milestones to let None through.
bool RouteGoalData::IsAvailable() const {
    const Milestones& milestones = *App::CurCardAdventure()->milestones;
    return (!quest || IsUnderWay(quest)) && (!questCompletionPrereq || IsCompleted(questCompletionPrereq)) &&
           milestones.IsMilestoneComplete(milestonePrereq) &&
           !milestones.IsMilestoneSetAndComplete(milestoneToComplete) && !IsCompleted(antiRequirement);
}

bool RouteGoalData::HasBoss() const {
    return IsVeryShort() && enemy && enemy->IsBoss();
}

}  // namespace Tessal
