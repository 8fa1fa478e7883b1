#pragma once

#include <string>
#include <vector>

#include "game/platform/items/BaseItemData.h"

namespace Tessal {

struct ResourceRarityRequirement {
    void Fields(Archive& field);

    BaseItemData::Rarity rarity = BaseItemData::Rarity::Common;
    /// The smallest amount that has this rarity.
    int quantityRequirement = 0;
};

/// Gold or ludos.
class ResourceData : public BaseItemData {
public:
    static constexpr int GoldId = 0;
    static constexpr int LudosId = 1;

    void Fields(Archive& field) override;
    std::string ItemName() const override { return itemName; }

    /// That of the highest requirement that the amount meets.
    Rarity GetRarity(int resourceQuantity) const;

    std::vector<ResourceRarityRequirement> rarityRequirements;
    /// As the player reads it: "Gold".
    std::string itemName;
};

}  // namespace Tessal
