/*
 * Keeps the local mirror of the account's ludos and gear. One table ties each gear type to its key
 * and its list of ids, and the methods that handle an item look it up there. Reading the document
 * replaces the mirror as a whole, and the local methods then adjust it for display. Requests to
 * the server are separate documents with a server timestamp.
 */
#include "game/state/save/InventorySaveData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/items/BaseItemData.h"
#include "game/state/save/Database.h"

namespace Tessal {
namespace {

struct GearKind {
    BaseItemData::ItemType type;
    std::string_view key;
    // A pointer to a member, so one row works for whichever record it is applied to.
    std::vector<int> InventorySaveData::* ids;
};

constexpr std::array GearKinds{
    GearKind{BaseItemData::ItemType::Headgear, "headgear", &InventorySaveData::headgear},
    GearKind{BaseItemData::ItemType::Armor, "armor", &InventorySaveData::armor},
    GearKind{BaseItemData::ItemType::Weapon, "weapon", &InventorySaveData::weapons},
    GearKind{BaseItemData::ItemType::Offhand, "offhand", &InventorySaveData::offhands},
};

/// Null for what is not gear.
const GearKind* KindOf(const BaseItemData* item) {
    // A null item matches no row, so callers need only test the result.
    return FindIf(GearKinds, [&](const GearKind& kind) { return item && item->TypeId() == kind.type; });
}

DocumentReference PlayerDoc(std::string_view name) {
    return App::db->UserDoc().Collection("player").Document(name);
}

}  // namespace

DocumentReference InventorySaveData::InventoryDoc() {
    return PlayerDoc("inventory");
}

std::string InventorySaveData::GetItemString(const BaseItemData* itemData) {
    const GearKind* kind = KindOf(itemData);
    if (!kind) throw std::invalid_argument("No item key for item: " + (itemData ? itemData->name : "none"));
    return fmt::format("{}:{}", kind->key, itemData->id);
}

Task<> InventorySaveData::LoadData() {
    try {
        // Only cloud errors are caught here. An error from reading the fields passes on to the
        // caller.
        InitializeFromState((co_await InventoryDoc().Get()).Data());
    } catch (const CloudError& error) {
        App::LogException(error);
    }
}

void InventorySaveData::Initialize() {
    InitializeFromState(Json::object());
}

void InventorySaveData::InitializeFromState(const Json& state) {
    // Initialize comes back here with an empty object, which is not null, so this goes round only
    // once.
    if (state.is_null()) return Initialize();
    Log::Debug("State is {}", DumpJson(state));

    // Read into a fresh record: absent keys keep the defaults, such as armor 1, and an error
    // halfway leaves the current values alone.
    InventorySaveData stored;
    const JsonReader reader(state, "the inventory document");
    Archive field(reader);
    field("ludos", stored.ludos);
    field("weapons", stored.weapons);
    field("headgear", stored.headgear);
    field("armor", stored.armor);
    field("offhands", stored.offhands);
    *this = stored;
    // An absent list has just been filled with the default weapon 0, so the key itself must be
    // tested as well. Stored weapons of 3 alone also cause a request, while 0 and 3 do not.
    if (!state.contains("weapons") || !Contains(weapons, 0)) QueueInventoryDocForInitialization();
    PlatformEvents::FireInventoryUpdated();
}

void InventorySaveData::QueueInventoryDocForInitialization() const {
    PlayerDoc("inventoryInitializer").Set({{"timestamp", FieldValue::ServerTimestamp()}});
}

bool InventorySaveData::HasItem(const BaseItemData* itemData) const {
    const GearKind* kind = KindOf(itemData);
    return kind && Contains(this->*kind->ids, itemData->id);
}

int InventorySaveData::CosmeticsCollectedCount() const {
    // The default gear counts too: a new record gives 1 + 0 + 1 + 1 = 3.
    return Count(weapons) + Count(headgear) + Count(armor) + Count(offhands);
}

void InventorySaveData::UpdateLudosLocally(int increment) {
    ludos += increment;
    PlatformEvents::FireLudosUpdated();
}

void InventorySaveData::AddItemLocally(const BaseItemData* itemData) {
    const GearKind* kind = KindOf(itemData);
    // What is not gear is ignored here, whereas GetItemString throws for it.
    if (!kind) return;
    (this->*kind->ids).push_back(itemData->id);
    PlatformEvents::FireInventoryUpdated();
}

void InventorySaveData::RemoveItemLocally(const BaseItemData* itemData) {
    const GearKind* kind = KindOf(itemData);
    if (!kind) return;
    std::vector<int>& ids = this->*kind->ids;
    // Adding does not look for duplicates, so an id may be listed twice. Erasing only the first
    // match undoes one addition.
    if (const auto found = std::ranges::find(ids, itemData->id); found != ids.end()) ids.erase(found);
}

void InventorySaveData::TryAddItemFromClient(const BaseItemData* itemData, bool alsoLocally) {
    // The item's key is made before the request is sent, so an item that is not gear throws with
    // nothing sent and nothing added locally.
    PlayerDoc("localInventory")
        .Collection("toProcess")
        .Add({{"items", Json::array({GetItemString(itemData)})}, {"timestamp", FieldValue::ServerTimestamp()}});
    if (alsoLocally) AddItemLocally(itemData);
}

}  // namespace Tessal
