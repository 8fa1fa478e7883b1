/*
 * Loads resources and rates an amount by the highest requirement it meets.
 */
#include "game/platform/items/ResourceData.h"

namespace Tessal {

TESSAL_DEFINITION(ResourceData);

void ResourceRarityRequirement::Fields(Archive& field) {
    field.Required("rarity", rarity);
    field.Required("quantityRequirement", quantityRequirement);
}

void ResourceData::Fields(Archive& field) {
    BaseItemData::Fields(field);
    field("rarityRequirements", rarityRequirements);
    field("itemName", itemName);
}

BaseItemData::Rarity ResourceData::GetRarity(int resourceQuantity) const {
    const ResourceRarityRequirement* highest = nullptr;
    // The list need not be sorted. With requirements of 0, 100 and 500, an amount of 250 skips 500
    // and settles on 100; of two equal ones the first is kept.
    for (const ResourceRarityRequirement& requirement : rarityRequirements) {
        if (resourceQuantity < requirement.quantityRequirement) continue;
        if (!highest || requirement.quantityRequirement > highest->quantityRequirement) highest = &requirement;
    }
    return highest ? highest->rarity : Rarity::Common;
}

}  // namespace Tessal
