#pragma once

#include <vector>

#include "game/state/loot/LootInstance.h"

namespace Tessal {

class RecipeLootData;

/// The adventure's bag. Every change queues a game save. An instance whose id the game's data lacks has no loot data:
/// it is passed over, and stays stored.
class Inventory {
public:
    void Fields(Archive& field);
    /// Seeds the lists that were never stored, and links every instance to its loot data.
    void Initialize();
    void RemoveOldRecipes();

    /// Stacks onto the same loot, or else appends a copy. Unique loot stays at one.
    void AddLoot(std::vector<LootInstance>& lootList, const LootInstance& newLoot);
    void AddResource(const LootInstance& newLoot) { AddLoot(resources, newLoot); }
    void AddItem(const LootInstance& item) { AddLoot(items, item); }
    void AddRecipe(const LootInstance& recipe) { AddLoot(recipes, recipe); }
    /// Also shows it at the camp, while its collection has room.
    void AddCollectable(const LootInstance& collectable);
    void AddGenericLoot(const std::vector<LootInstance>& loot);

    /// These four stop at 0, and leave the instance in its list.
    void RemoveResource(int id, int amount);
    void RemoveGold(int numGold);
    void RemoveKey(int numKeys);
    void RemoveOffering();
    /// Takes the instance out once none is left. Throws unless `data` is a resource or an item.
    void RemoveLoot(const LootData* data, int quantity);
    void RemoveLootQuantity(std::vector<LootInstance>& lootList, const LootData* lootToRemove, int quantity);

    /// False for unique loot that is already owned.
    bool CanPickupLoot(const LootData* lootData) const;
    /// Whether some of it is left: an instance used up to 0 stays in its list, but does not count.
    bool HasLoot(const LootData* lootData) const;
    bool HasCollectable(int id) const;
    /// Of a resource or an item.
    int GetNumLoot(const LootData* lootData) const;
    int GetNumResources(int id) const;
    int GetNumItems(int id) const;
    int GetNumGold() const;
    int GetNumSkeletonKeys() const;
    int GetNumOfferings() const;
    std::vector<const RecipeLootData*> GetHeroRecipes() const;

    std::vector<LootInstance> resources;
    std::vector<LootInstance> items;
    std::vector<LootInstance> recipes;
    std::vector<LootInstance> collectables;

private:
    // A list that was stored empty has been spent, and is not seeded again.
    bool resourcesSeeded = false;
    bool itemsSeeded = false;
    bool recipesSeeded = false;
};

}  // namespace Tessal
