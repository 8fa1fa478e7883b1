/*
 * Works out what depends on both an item's kind and its amount.
 */
#include "game/platform/items/PlatformItemInstance.h"

#include "base/Log.h"
#include "game/platform/items/ResourceData.h"

namespace Tessal {

BaseItemData::Rarity PlatformItemInstance::GetRarity() const {
    if (!data) throw std::logic_error("An item instance without an item has no rarity");
    if (const auto* resource = dynamic_cast<const ResourceData*>(data)) return resource->GetRarity(quantity);
    Log::Debug("Does this have rarity: {}", data->ItemName());
    return data->rarity;
}

bool PlatformItemInstance::IsGold() const {
    // Ids are unique only within a kind, so the type is tested too: a chest with id 0 is not gold.
    return dynamic_cast<const ResourceData*>(data) && data->id == ResourceData::GoldId;
}

}  // namespace Tessal
