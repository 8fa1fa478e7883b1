/*
 * Keeps three lists without duplicates: completed milestones, found hubs and found routes. The
 * setters go through AddUnique and save only when an entry is new, so repeating a call costs no
 * save. The queries are plain lookups, apart from their handling of None.
 */
#include "game/state/adventure/Milestones.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/adventure/world/RouteData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/services/Analytics.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void Milestones::Fields(Archive& field) {
    field("completedMilestones", completedMilestones);
    field("foundHubs", foundHubs);
    field("foundRoutes", foundRoutes);
}

void Milestones::Initialize() {
    // Runs after every load. A route that is already found is left alone, so repeating this is
    // harmless, and a game without a starting route adds nothing.
    if (const RouteData* route = App::assets->CurGame()->startingRoute) SetRouteFound(route->id);
}

bool Milestones::IsMilestoneComplete(Milestone milestone) const {
    return milestone == Milestone::None || Contains(completedMilestones, milestone);
}

bool Milestones::IsMilestoneSetAndComplete(Milestone milestone) const {
    return milestone != Milestone::None && IsMilestoneComplete(milestone);
}

bool Milestones::AllMilestonesComplete(const std::vector<Milestone>& milestones) const {
    return All(milestones, [this](Milestone milestone) { return IsMilestoneComplete(milestone); });
}

void Milestones::SetMilestoneComplete(Milestone milestone) {
    // Leaving early keeps a repeated completion from being logged, saved and reported to analytics
    // again.
    if (!AddUnique(completedMilestones, milestone)) return;
    Log::Info("Setting milestone complete: {}", EnumName(milestone));
    App::save->SaveGame();
    Analytics::LogEventDetailed("milestoneComplete", {{"tag", EnumName(milestone)}});
}

// Saves even if the milestone was not complete. Once removed, it can be completed anew, which
// reports it again.
void Milestones::RemoveMilestone(Milestone milestone) {
    RemoveFirst(completedMilestones, milestone);
    App::save->SaveGame();
}

bool Milestones::IsRouteFound(int id) const {
    return Contains(foundRoutes, id);
}

bool Milestones::IsHubFound(int id) const {
    return Contains(foundHubs, id);
}

void Milestones::SetRouteFound(int id) {
    if (AddUnique(foundRoutes, id)) App::save->SaveGame();
}

void Milestones::SetHubFound(int id) {
    if (AddUnique(foundHubs, id)) App::save->SaveGame();
}

}  // namespace Tessal
