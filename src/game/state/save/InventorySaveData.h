#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Task.h"

namespace Tessal {

class BaseItemData;
class DocumentReference;

/// The account's ludos and avatar gear. The server owns the document: the game reads it, mirrors changes for display,
/// and asks for gear by writing requests.
class InventorySaveData : public Tracked {
public:
    static DocumentReference InventoryDoc();
    /// Such as "headgear:12". Throws for an item that is not gear.
    static std::string GetItemString(const BaseItemData* itemData);

    /// A failed read is logged, and leaves the record as it was.
    Task<> LoadData();
    /// For a new account.
    void Initialize();
    void InitializeFromState(const Json& state);
    /// Asks the server to create the document, or to add the defaults that it lacks.
    void QueueInventoryDocForInitialization() const;

    bool HasItem(const BaseItemData* itemData) const;
    int CosmeticsCollectedCount() const;

    void UpdateLudosLocally(int increment);
    void AddItemLocally(const BaseItemData* itemData);
    /// Takes back one copy that AddItemLocally added, when the server refused it.
    void RemoveItemLocally(const BaseItemData* itemData);
    void TryAddItemFromClient(const BaseItemData* itemData, bool alsoLocally);

    int ludos = 5;
    std::vector<int> weapons{0};
    std::vector<int> headgear;
    std::vector<int> armor{1};
    std::vector<int> offhands{0};
};

}  // namespace Tessal
