#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "game/adventure/map/RegionMap.h"
#include "game/adventure/world/RegionData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"

namespace Tessal::Drive {
namespace {

void OpenRegionMap(Session& session, const Arguments& args) {
    session.Start();
    const auto& regions = App::assets->StoryData()->regions;
    const int id = args.Integer(0, 0);
    const auto region = std::find_if(regions.begin(), regions.end(), [id](const RegionData* r) { return r->id == id; });
    if (region == regions.end()) Fail("There is no region {}", id);
    Instantiate<RegionMap>((*region)->mapTemplate, App::OverlayParent())->Initialize(*region);
}

const Command commands[] = {
    {"region-map [ID]", "Opens a region's map, as the camp's trailhead does", OpenRegionMap},
};

}  // namespace
}  // namespace Tessal::Drive
