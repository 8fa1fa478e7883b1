#pragma once

#include <vector>

#include "base/Definition.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

struct LootDrop {
    void Fields(Archive& field);

    const LootData* lootData = nullptr;
    int minQuantity = 1;
    int maxQuantity = 1;
    /// A chance in the rate draw, where 1 or more is certain; a weight in the weighted draw.
    float dropRate = 0;
};

/// The drops that something may give. A draw adds nothing to the inventory.
struct LootDropList {
    /// The rate draw: every entry rolls its chance, and does so again until there are `minLoot` instances, or nothing
    /// more can drop. Unique loot drops only if it is not owned, and once. A quantity stays below `maxQuantity`.
    std::vector<LootInstance> GetLootDrop(int minLoot) const;
    /// The weighted draw of `numLoot` instances, whatever is owned. A quantity may be `maxQuantity`.
    std::vector<LootInstance> GetLootComparatively(int numLoot) const;

    std::vector<LootDrop> lootDrops;
};

/// As the list of its drops.
template <>
struct Codec<LootDropList> {
    static void Read(const JsonReader& reader, LootDropList& list);
};

/// Drops that several routes share.
class LootTable : public Definition {
public:
    void Fields(Archive& field) override;
    /// Unique loot drops once, so a table needs some that is not.
    void Check() const override;

    LootDropList table;
};

}  // namespace Tessal
