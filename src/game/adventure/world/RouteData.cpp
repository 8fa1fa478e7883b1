#include "game/adventure/world/RouteData.h"

#include <array>
#include <set>

#include <fmt/core.h>

#include "base/Lists.h"
#include "base/Random.h"
#include "game/adventure/events/EventListData.h"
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

bool IsUnderWay(const QuestData* quest) {
    return quest && App::CurCardAdventure()->questLog->HasQuest(quest->id) && !quest->ReadyToTurnIn();
}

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

void RouteData::Fields(Archive& field) {
    RegionNodeData::Fields(field);
    field.Required("regionData", regionData);
    field.Required("baseLootTable", baseLootTable);
    field("eventList", eventList);
    field("aesthetic", aesthetic);
    field.Required("minEnemyLevel", minEnemyLevel);
    field("routeType", routeType);
    field("gatheringTypes", gatheringTypes);
    field.Required("goals", goals);
    field("enemies", enemies);
}

void RouteData::Check() const {
    std::set<int> ids;
    for (const RouteGoalData& goal : goals) {
        const std::string subject = fmt::format("goal {} ", goal.id);
        Require(ids.insert(goal.id).second, subject + "is there twice");
        Require(!goal.IsVeryShort() || goal.enemy, subject + "is VeryShort, and needs an enemy");
        Require(!RouteNodeState(goal.nodeType).IsBattleNode(), subject + "cannot end in a battle node");
    }
}

std::string RouteData::GetName() const {
    if (regionData->id != 0 || id < 0 || id >= Count(RouteNames)) {
        throw std::logic_error(fmt::format("No name for route_name_{}_{}", regionData->id, id));
    }
    return RouteNames[id];
}

int RouteData::GetMinEnemyLevel() const {
    const RouteGoalData* goal = CurGoal();
    return goal && goal->levelOverride > 0 ? goal->levelOverride : minEnemyLevel;
}

RouteData::Difficulty RouteData::EnemyDifficulty() const {
    const int advantage = GetBaseEnemyLevel() - App::AdventurerLevel();
    if (advantage < 0) return Difficulty::Easy;
    return advantage < 2 ? Difficulty::Medium : Difficulty::Hard;
}

const RouteGoalData* RouteData::CurGoal() const {
    // A run that has ended is stored as a fresh one, whose goal is 0.
    if (!CardAdventureState::OnAdventure()) return nullptr;
    return GetFinalNodeData(App::CurCardAdventure()->curAdventure->goalId);
}

LootDropList RouteData::LootTable() const {
    LootDropList drops = baseLootTable->table;
    if (const RouteGoalData* goal = CurGoal()) Append(drops.lootDrops, goal->customLootTable.lootDrops);
    return drops;
}

bool RouteData::HasActiveQuest() const {
    return Any(goals, [](const RouteGoalData& goal) { return IsUnderWay(goal.quest); });
}

bool RouteData::BossIsActive() const {
    return Any(goals, [](const RouteGoalData& goal) { return goal.HasBoss() && goal.IsAvailable(); });
}

const RouteGoalData* RouteData::GetFinalNodeData(int goalId) const {
    return FindIf(goals, [goalId](const RouteGoalData& goal) { return goal.id == goalId; });
}

const RouteGoalData* RouteData::GetFinalNodeData(RouteNodeState::Type nodeType) const {
    std::vector<const RouteGoalData*> candidates;
    for (const RouteGoalData& goal : goals) {
        if (goal.nodeType == nodeType) candidates.push_back(&goal);
    }
    if (nodeType == RouteNodeType::Treasure) {
        auto unowned = Where(candidates, [](const RouteGoalData* goal) {
            return !goal->treasureData || !App::CurCardAdventure()->inventory->HasLoot(goal->treasureData);
        });
        if (!unowned.empty()) candidates = std::move(unowned);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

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
