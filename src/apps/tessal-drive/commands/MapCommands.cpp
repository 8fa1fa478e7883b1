/*
 * Opens region maps and marks their points as found, without walking there in the game. Both
 * commands start the game first, because they read its loaded story data, adventure and save
 * through App.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Definition.h"
#include "game/adventure/map/RegionMap.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RegionNodeData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/save/SaveData.h"

namespace Tessal::Drive {
namespace {

void OpenRegionMap(Session& session, const Arguments& args) {
    session.Start();
    const auto& regions = App::assets->StoryData()->regions;
    const int id = args.Integer(0, 0);
    // Looks for the region's own id, not its place in the list, so gaps or another order do no
    // harm. Without an argument the id is 0.
    const auto region = std::find_if(regions.begin(), regions.end(), [id](const RegionData* r) { return r->id == id; });
    // Must come before the iterator is dereferenced below, as end() points at no region.
    if (region == regions.end()) Fail("There is no region {}", id);
    Instantiate<RegionMap>((*region)->mapTemplate, App::OverlayParent())->Initialize(*region);
}

void FindPoint(Session& session, const Arguments& args) {
    session.Start();
    const auto adventure = App::CurCardAdventure();
    if (!adventure) Fail("There is no adventure to find a point in");
    // The script gives the definition's name, but the milestones record the point by its id.
    adventure->milestones->SetRouteFound(Definitions::Get<RegionNodeData>(args[0]).id);
    // Saves at once, without waiting for the game to do so on its own.
    App::save->SaveGame();
}

const Command commands[] = {
    {"region-map [ID]", "Opens a region's map, as the camp's trailhead does", OpenRegionMap},
    {"find-point NAME", "Marks a point of the region map found, by its definition's name", FindPoint},
};

}  // namespace
}  // namespace Tessal::Drive
