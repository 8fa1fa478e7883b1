#pragma once

namespace Tessal {

class Archive;
class LootData;
class ResourceLootData;

/// An amount of one kind of loot.
struct LootInstance {
    LootInstance() = default;
    LootInstance(const LootData* lootData, int quantity) { Initialize(lootData, quantity); }

    static LootInstance GoldInstance(int quantity);

    void Fields(Archive& field);
    void Initialize(const LootData* lootData, int quantity);

    bool HasData() const { return lootData != nullptr; }
    /// Each kind counts its own ids, so gold and the skeleton key differ. Loot without data equals nothing.
    bool SameLoot(const LootInstance& other) const;

    int id = 0;
    int quantity = 0;
    /// Not stored. It stays null after a load if the game's data lacks the id.
    const LootData* lootData = nullptr;
};

/// One material of a recipe.
struct ResourceInstance {
    void Fields(Archive& field);

    const ResourceLootData* resourceData = nullptr;
    int quantity = 0;
};

/// A fixed reward.
struct LootQuantity {
    void Fields(Archive& field);

    const LootData* data = nullptr;
    int quantity = 0;
};

/// Loot that a quest asks for.
struct LootRequirement {
    void Fields(Archive& field);

    const LootData* loot = nullptr;
    int quantity = 0;
    bool removeOnComplete = false;
};

}  // namespace Tessal
