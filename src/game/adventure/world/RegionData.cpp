#include "game/adventure/world/RegionData.h"

#include <set>

#include "game/adventure/world/HubData.h"

namespace Tessal {

TESSAL_DEFINITION(RegionData);

void RegionData::Fields(Archive& field) {
    field.Required("id", id);
    field("illustration", illustration);
    field("requiredMilestone", requiredMilestone);
    field.Required("nodes", nodes);
    field("mapTemplate", mapTemplate);
}

void RegionData::Check() const {
    std::set<int> ids;
    for (const RegionNodeData* node : nodes) {
        Require(!Definitions::IsA<HubData>(*node), node->name + " is a hub, and hubs are not among a region's nodes");
        Require(ids.insert(node->id).second, node->name + " has the id of another node");
    }
}

std::string RegionData::GetName() const {
    if (id != 0) throw std::logic_error("No name for region id: " + std::to_string(id));
    return "Wandering Woods";
}

}  // namespace Tessal
