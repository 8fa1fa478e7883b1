/*
 * Loads a region and checks that its nodes fit together. Check refuses hubs and repeated ids, then
 * looks through the loot tables of the routes for the two items that the region must supply.
 */
#include "game/adventure/world/RegionData.h"

#include <set>

#include "base/Lists.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RouteData.h"
#include "game/state/loot/LootData.h"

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
        // Inserting an id that is already in the set reports false, so the second node to use it
        // is the one named.
        Require(ids.insert(node->id).second, node->name + " has the id of another node");
    }
    // Keys open chests and offerings go to altars, so the region's battles must yield both.
    const auto drops = [this](int itemId) {
        return Any(nodes, [itemId](const RegionNodeData* node) {
            const auto* route = dynamic_cast<const RouteData*>(node);
            return route && Any(route->baseLootTable->table.lootDrops, [itemId](const LootDrop& drop) {
                       // The type is tested along with the id, as loot of another kind may bear
                       // the same number.
                       return Definitions::IsA<ItemLootData>(*drop.lootData) && drop.lootData->id == itemId;
                   });
        });
    };
    // The two items may come from different routes.
    Require(drops(0) && drops(1), "the region's routes must drop skeleton keys and offerings");
}

std::string RegionData::GetName() const {
    // Only region 0 has a name, so a new region needs one here.
    if (id != 0) throw std::logic_error("No name for region id: " + std::to_string(id));
    return "Wandering Woods";
}

}  // namespace Tessal
