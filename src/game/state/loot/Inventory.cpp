/*
 * Keeps the player's loot in four lists by kind and saves as they change. Loot of mixed kinds is
 * routed through ListFor, which picks the list from the data's dynamic type. Instances are found
 * by id, and Initialize links them to their data, so it must run after a load before anything
 * reads that data. Resources and items are counted and can be removed; recipes and collectables
 * are only gained and looked up. Spending through an id keeps an emptied instance at 0, while
 * RemoveLoot erases it.
 */
#include "game/state/loot/Inventory.h"

#include <algorithm>
#include <typeinfo>

#include "base/Lists.h"
#include "base/Log.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

using LootList = std::vector<LootInstance>;

/// Null for loot of no known kind.
LootList Inventory::* ListFor(const LootData* data) {
    // Casting a null pointer gives null, so null data falls through all four casts and ends like
    // an unknown kind. The result is a pointer to a member, which serves const and mutable
    // inventories alike.
    if (dynamic_cast<const ResourceLootData*>(data)) return &Inventory::resources;
    if (dynamic_cast<const ItemLootData*>(data)) return &Inventory::items;
    if (dynamic_cast<const RecipeLootData*>(data)) return &Inventory::recipes;
    if (dynamic_cast<const CollectableLootData*>(data)) return &Inventory::collectables;
    return nullptr;
}

bool IsCounted(LootList Inventory::* list) {
    // False for a null list too, so callers that check this need no null check of their own.
    return list == &Inventory::resources || list == &Inventory::items;
}

std::string_view TypeName(const LootData* data) {
    // Applying typeid to a dereferenced null pointer would throw, hence the check.
    return data ? typeid(*data).name() : "none";
}

// Works on const and mutable lists. The pointer leads into the vector, so it must not be kept
// across an insertion or removal.
template <class List>
auto* FindById(List& list, int id) {
    return FindIf(list, [id](const LootInstance& instance) { return instance.id == id; });
}

/// An instance that was used up stays stored, but is not held.
bool Holds(const LootList& list, int id) {
    return Any(list, [id](const LootInstance& instance) { return instance.id == id && instance.quantity > 0; });
}

int QuantityOf(const LootList& list, int id) {
    const LootInstance* instance = FindById(list, id);
    return instance ? instance->quantity : 0;
}

void Spend(LootList& list, int id, int amount) {
    LootInstance* instance = FindById(list, id);
    if (!instance) return;
    // Spending 5 of 3 leaves 0, not -2. The instance stays in the list and can be topped up later.
    instance->quantity = std::max(0, instance->quantity - amount);
    App::save->SaveGame();
}

}  // namespace

void Inventory::Fields(Archive& field) {
    field("resources", resources);
    field("items", items);
    field("recipes", recipes);
    field("collectables", collectables);
    // Records which lists the save already had. Without these flags, a player who had used
    // everything up would get the starting loot again on the next load.
    if (field.IsReading()) {
        resourcesSeeded = field.Claim("resources").has_value();
        itemsSeeded = field.Claim("items").has_value();
        recipesSeeded = field.Claim("recipes").has_value();
    }
}

void Inventory::Initialize() {
    const AssetManager& assets = *App::assets;
    const CardAdventureGameData& game = *assets.CurGame();
    // The exchange sets the flag and returns its old value, so the starting loot is added on the
    // first call and skipped on later ones.
    if (!std::exchange(resourcesSeeded, true)) {
        for (const auto& start : game.startingResources) AddResource({assets.GetResource(start.id), start.quantity});
    }
    if (!std::exchange(itemsSeeded, true)) {
        for (const auto& start : game.startingItems) AddItem({assets.GetItem(start.id), start.quantity});
    }
    if (!std::exchange(recipesSeeded, true)) {
        for (const RecipeLootData* recipe : game.startingRecipes) AddRecipe({recipe, 1});
    }
    // Goes before the linking below, so that GetRecipe is asked only for recipes that still exist.
    RemoveOldRecipes();

    // The data is looked up anew by id. A resource may end up without data, which is why the log
    // line checks for it.
    for (LootInstance& resource : resources) {
        resource.lootData = assets.GetResource(resource.id);
        Log::Debug("LOOT Resource id: {} with loot data: {}", resource.id,
                   resource.HasData() ? resource.lootData->name : "none");
    }
    for (LootInstance& item : items) item.lootData = assets.GetItem(item.id);
    for (LootInstance& recipe : recipes) recipe.lootData = assets.GetRecipe(recipe.id);
    for (LootInstance& collectable : collectables) collectable.lootData = assets.GetCollectable(collectable.id);
}

void Inventory::RemoveOldRecipes() {
    const auto& known = App::assets->StoryData()->recipes;
    std::erase_if(recipes, [&](const LootInstance& owned) {
        return !Any(known, [&](const RecipeLootData* recipe) { return recipe->id == owned.id; });
    });
    Log::Debug("num recipes now: {}", recipes.size());
}

void Inventory::AddLoot(LootList& lootList, const LootInstance& newLoot) {
    LootInstance* stack = FindIf(lootList, [&](const LootInstance& owned) { return owned.SameLoot(newLoot); });
    if (stack) {
        stack->quantity += newLoot.quantity;
    } else {
        // Growing the list may move its elements, so the pointer is taken from the new element
        // itself.
        stack = &lootList.emplace_back(newLoot);
    }
    // However many ways it comes by, unique loot is held once.
    if (newLoot.HasData() && newLoot.lootData->IsUnique()) stack->quantity = std::min(stack->quantity, 1);
    App::save->SaveGame();
}

void Inventory::AddCollectable(const LootInstance& collectable) {
    const auto* data = dynamic_cast<const CollectableLootData*>(collectable.lootData);
    AddLoot(collectables, collectable);
    // Null for loot without collectable data or outside a collection. Such loot is still owned,
    // but the camp does not show it.
    const CollectionData* collection = data ? data->GetCollection() : nullptr;
    // A collectable gained while its spot is full stays in the inventory alone.
    if (collection && collection->HasVisibleRoom()) {
        App::CurCardAdventure()->campState->AddActiveCollectable(collection->id, data->id);
    }
}

void Inventory::AddGenericLoot(const LootList& loot) {
    for (const LootInstance& instance : loot) {
        const auto list = ListFor(instance.lootData);
        if (list == &Inventory::collectables) {
            // Collectables take their own path because the camp may have to show them as well.
            AddCollectable(instance);
        } else if (list) {
            AddLoot(this->*list, instance);
        } else {
            // Loot of an unknown kind is logged and passed over, and the rest of the list is still
            // added.
            Log::Error("GetGenericLoot: can't find type: {}", TypeName(instance.lootData));
        }
    }
    App::save->SaveGame();
}

void Inventory::RemoveResource(int id, int amount) {
    Spend(resources, id, amount);
}

void Inventory::RemoveGold(int numGold) {
    Spend(resources, LootData::goldId, numGold);
}

void Inventory::RemoveKey(int numKeys) {
    Spend(items, LootData::skeletonKeyId, numKeys);
}

void Inventory::RemoveOffering() {
    Spend(items, LootData::offeringId, 1);
}

void Inventory::RemoveLoot(const LootData* data, int quantity) {
    const auto list = ListFor(data);
    // Recipes, collectables and null data all end up here, so the message must cope with null.
    if (!IsCounted(list)) {
        throw std::invalid_argument("Remove items not implemented for the type of item: " +
                                    (data ? data->lootName : "none"));
    }
    RemoveLootQuantity(this->*list, data, quantity);
}

void Inventory::RemoveLootQuantity(LootList& lootList, const LootData* lootToRemove, int quantity) {
    // Runs backwards because erasing moves the later elements down; the places still to be visited
    // keep their index.
    for (int place = Count(lootList) - 1; place >= 0; --place) {
        LootInstance& instance = lootList[place];
        if (!instance.HasData() || instance.id != lootToRemove->id) continue;
        instance.quantity -= quantity;
        // Removing 3 of 3 leaves 0, which is below 1, so the instance goes. Removing 2 of 3 keeps
        // it with 1.
        if (instance.quantity < 1) lootList.erase(lootList.begin() + place);
    }
    App::save->SaveGame();
}

bool Inventory::CanPickupLoot(const LootData* lootData) const {
    // Loot that is not unique can be picked up at any time; unique loot only while none is held.
    return !lootData->IsUnique() || !HasLoot(lootData);
}

bool Inventory::HasLoot(const LootData* lootData) const {
    // Null data gives no list, so it is not dereferenced and falls through to the error.
    if (const auto list = ListFor(lootData)) return Holds(this->*list, lootData->id);
    Log::Error("HasLoot: can't find type: {}", TypeName(lootData));
    return false;
}

bool Inventory::HasCollectable(int id) const {
    return Holds(collectables, id);
}

int Inventory::GetNumLoot(const LootData* lootData) const {
    const auto list = ListFor(lootData);
    if (!IsCounted(list)) {
        Log::Error("GetNumLoot: can't find type: {}", TypeName(lootData));
        return 0;
    }
    // Adds up all instances with the id, so 2 and 3 give 5. GetNumResources and GetNumItems read
    // the first one only.
    int total = 0;
    for (const LootInstance& instance : this->*list) {
        if (instance.id == lootData->id) total += instance.quantity;
    }
    return total;
}

int Inventory::GetNumResources(int id) const {
    return QuantityOf(resources, id);
}

int Inventory::GetNumItems(int id) const {
    return QuantityOf(items, id);
}

int Inventory::GetNumGold() const {
    return GetNumResources(LootData::goldId);
}

int Inventory::GetNumSkeletonKeys() const {
    return GetNumItems(LootData::skeletonKeyId);
}

int Inventory::GetNumOfferings() const {
    return GetNumItems(LootData::offeringId);
}

std::vector<const RecipeLootData*> Inventory::GetHeroRecipes() const {
    std::vector<const RecipeLootData*> known;
    // The entries match the recipes in number and order. One whose data is absent or not a recipe
    // comes out as null, so callers must check.
    for (const LootInstance& recipe : recipes) known.push_back(dynamic_cast<const RecipeLootData*>(recipe.lootData));
    return known;
}

}  // namespace Tessal
