/*
 * Turns a store offer, read as a type id, an item id and a cost, into gear the client can show,
 * and buys it through the server. Initialize has to follow Fields, because it looks the gear up by
 * the two ids, and TryBuy has to follow Initialize, because it reads the gear through itemData.
 * The server decides on the purchase; the local inventory is changed after its reply.
 */
#include "game/platform/store/StoreItemInstance.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Log.h"
#include "cloud/CloudFunctions.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

const BaseItemData* StoreItemInstance::GetItemData(BaseItemData::ItemType itemType, int itemId) {
    const AvatarAssets& avatar = *App::assets->avatar;
    switch (itemType) {
        case BaseItemData::ItemType::Headgear: return avatar.GetHeadgear(itemId);
        case BaseItemData::ItemType::Armor: return avatar.GetArmor(itemId);
        case BaseItemData::ItemType::Weapon: return avatar.GetWeapon(itemId);
        case BaseItemData::ItemType::Offhand: return avatar.GetOffhand(itemId);
        // A type outside the four kinds throws, while an unknown id gives null, which
        // StorePage::PopulateGear skips.
        default: throw std::logic_error(fmt::format("No item data for type: {}", EnumName(itemType)));
    }
}

void StoreItemInstance::Fields(Archive& field) {
    field("typeId", typeId);
    field("itemId", itemId);
    field("cost", cost);
}

void StoreItemInstance::Initialize() {
    itemData = GetItemData(static_cast<BaseItemData::ItemType>(typeId), itemId);
}

Task<> StoreItemInstance::TryBuy(std::shared_ptr<StoreItemInstance> item, std::function<void()> whenBought) {
    const Json argument = {
        {"typeId", static_cast<int>(item->itemData->TypeId())}, {"itemId", item->itemData->id}, {"cost", item->cost}};
    try {
        // The item and the callback are taken by value, so the coroutine keeps them across this
        // wait.
        co_await App::functions->Call("store-tryBuyItem", argument);
    } catch (const std::exception&) {
        Extensions::LogFunctionsExceptions(Extensions::GetInnerExceptions(std::current_exception()),
                                           "ConfirmStoreSelectionMenu:ConfirmPurchase");
        // A purchase whose reply was lost may still have been made: the server's record tells, and the tiles follow it.
        if (App::IsSessionActive()) App::save->inventory->LoadData();
        throw;
    }
    // Mirrors what the server did, until the inventory is next read.
    InventorySaveData& inventory = *App::save->inventory;
    inventory.AddItemLocally(item->itemData);
    // The cost is negated because the method takes a change: an offer of 300 passes -300.
    inventory.UpdateLudosLocally(-item->cost);
    if (whenBought) whenBought();
    PlatformEvents::FireStorePurchaseComplete(item);
}

}  // namespace Tessal
