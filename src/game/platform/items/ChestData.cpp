/*
 * Names and prices a chest by using its id as an index into a fixed list and a comma-separated
 * remote setting.
 */
#include "game/platform/items/ChestData.h"

#include <fmt/core.h>

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/services/RemoteConfig.h"

namespace Tessal {

TESSAL_DEFINITION(ChestData);

std::string ChestData::ItemName() const {
    static constexpr std::array Names{"Uncommon Chest", "Rare Chest", "Epic Chest", "Legendary Chest"};
    return id >= 0 && id < Count(Names) ? Names[id] : "";
}

int ChestData::LudoCost() const {
    const std::vector<std::string> costs = Strings::Split(App::remoteConfig->GetString("cost_chests"), ",");
    // With "10,20,30", id 2 costs 30, while id 3 has no entry and leads to the throw.
    const std::optional<int> cost = id >= 0 && id < Count(costs) ? Strings::ParseInt(costs[id]) : std::nullopt;
    if (!cost) throw FormatError(fmt::format("cost_chests has no price for chest {}", id));
    return *cost;
}

}  // namespace Tessal
