/*
 * Holds the progress of one run and saves the game as it changes. A run is filled by Initialize,
 * made current by StartAdventure, and given its nodes by InitializeRouteNodesFile. After that the
 * map moves through them by id, while health, omens and wounds carry over between nodes. The hero
 * is not stored here but looked up in the current card adventure.
 */
#include "game/adventure/run/AdventureState.h"

#include <fmt/format.h>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void AdventureState::Fields(Archive& field) {
    field("health", health);
    field("routeId", routeId);
    field("curNodeId", curNodeId);
    field("goalId", goalId);
    field("omenIds", omenIds);
    field("route", route);
    field("woundIds", woundIds);
}

void AdventureState::Initialize(int newRouteId, int newGoalId, int maxHealth) {
    health = maxHealth;
    routeId = newRouteId;
    goalId = newGoalId;
    omenIds.clear();
    // An empty route is what RouteGenerated takes to mean that nodes are still to be made;
    // curNodeId keeps its old value until they arrive.
    route.clear();
    woundIds.clear();
}

void AdventureState::StartAdventure() {
    const auto adventure = App::CurCardAdventure();
    // Needs the run to be owned by a shared_ptr already; on a plain object shared_from_this
    // throws.
    adventure->SetCurAdventure(shared_from_this());
    adventure->milestones->SetMilestoneComplete(Milestones::Milestone::RouteStarted);
}

void AdventureState::EndAdventure() {
    App::CurCardAdventure()->CompleteAdventure();
}

void AdventureState::InitializeRouteNodesFile(std::vector<std::shared_ptr<RouteNodeState>> nodes) {
    // Must be read before the list is moved away. An empty list throws here, before anything has
    // changed.
    curNodeId = nodes.at(0)->id;
    route = std::move(nodes);
    App::save->SaveGame();
}

void AdventureState::InitializeRouteNodes() {
    if (RouteGenerated()) route.back()->final = true;
}

std::shared_ptr<RouteNodeState> AdventureState::GetNodeState(int nodeId) const {
    return FirstOrNull(route, [nodeId](const auto& node) { return node->id == nodeId; });
}

void AdventureState::SetNodeComplete(int nodeId) {
    const auto node = GetNodeState(nodeId);
    // An unknown id throws before the save, so nothing is written.
    if (!node) throw std::out_of_range(fmt::format("The run has no node {}", nodeId));
    node->completed = true;
    App::save->SaveGame();
}

void AdventureState::UpdateCurNode(int nodeId) {
    curNodeId = nodeId;
    App::save->SaveGame();
}

std::shared_ptr<HeroState> AdventureState::GetHeroState() const {
    return App::CurCardAdventure()->hero;
}

void AdventureState::SetHealth(int newHealth) {
    health = newHealth;
    App::save->SaveGame();
}

void AdventureState::AddHealth(int amount) {
    // With 25 health and a maximum of 30, adding 10 gives 30 and adding -40 gives 0. SetHealth
    // itself has no such limits.
    SetHealth(Clamp(health + amount, 0, GetHeroState()->MaxHealth()));
}

void AdventureState::AddOmen(int omenId) {
    // An omen already held changes nothing, so no save is made.
    if (AddUnique(omenIds, omenId)) App::save->SaveGame();
}

void AdventureState::SetWounds(std::vector<int> cardIds) {
    Log::Info("Saving wounds to deck: {}", fmt::join(cardIds, ","));
    woundIds = std::move(cardIds);
    App::save->SaveGame();
}

void AdventureState::AddWounds(const std::vector<int>& cardIds) {
    Append(woundIds, cardIds);
    App::save->SaveGame();
}

}  // namespace Tessal
