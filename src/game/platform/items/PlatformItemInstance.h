#pragma once

#include "game/platform/items/BaseItemData.h"

namespace Tessal {

/// An amount of one item.
struct PlatformItemInstance {
    /// A resource is as rare as its amount.
    BaseItemData::Rarity GetRarity() const;
    bool IsGold() const;

    const BaseItemData* data = nullptr;
    int quantity = 1;
};

}  // namespace Tessal
