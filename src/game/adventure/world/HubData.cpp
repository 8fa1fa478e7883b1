/*
 * Loads a hub's template and gives the hub its name.
 */
#include "game/adventure/world/HubData.h"

#include <array>

#include <fmt/core.h>

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"

namespace Tessal {

TESSAL_DEFINITION(HubData);

void HubData::Fields(Archive& field) {
    RegionNodeData::Fields(field);
    field.Required("hubTemplate", hubTemplate);
}

std::string HubData::GetName() const {
    static constexpr std::array Names{"Camp", "Vudezada Lab", "Raptor's Watch", "Luminook"};
    const int gameId = App::assets->StoryData()->GameId();
    // The id is an index into the names: 2 gives "Raptor's Watch", while -1 and 4 throw. The
    // game's id serves only the error message.
    if (id < 0 || id >= Count(Names)) throw std::logic_error(fmt::format("No hub name for tag: V{}:H{}", gameId, id));
    return Names[id];
}

}  // namespace Tessal
