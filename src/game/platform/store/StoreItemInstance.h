#pragma once

#include <functional>
#include <memory>

#include "base/Task.h"
#include "game/platform/items/BaseItemData.h"

namespace Tessal {

class Archive;

/// One offer of the store: a piece of gear and its price in ludos.
class StoreItemInstance {
public:
    /// Null for an unknown id. Throws for a kind that is not gear.
    static const BaseItemData* GetItemData(BaseItemData::ItemType itemType, int itemId);
    /// Asks the server for the item. On success the local inventory gets it and loses the ludos, once, whoever still
    /// waits for the answer; then `whenBought` runs, and PlatformEvents::OnStorePurchaseComplete is raised. A failure
    /// is logged and rethrown.
    static Task<> TryBuy(std::shared_ptr<StoreItemInstance> item, std::function<void()> whenBought = {});

    void Fields(Archive& field);
    void Initialize();

    int typeId = 0;
    int itemId = 0;
    int cost = 0;
    /// Null until Initialize, and after it for an id that the catalogue lacks.
    const BaseItemData* itemData = nullptr;
};

}  // namespace Tessal
