#pragma once

#include "game/platform/items/BaseItemData.h"

namespace Tessal {

class ChestData : public BaseItemData {
public:
    std::string ItemName() const override;
    /// Throws when the remote configuration has no price for it.
    int LudoCost() const override;
    ItemType TypeId() const override { return ItemType::Chest; }
};

}  // namespace Tessal
