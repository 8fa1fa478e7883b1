/*
 * Turns a list of possible drops into loot instances by one of two draws. GetLootDrop rolls each
 * candidate's own chance and asks the bag about unique loot, while GetLootComparatively picks by
 * weight and does not look at the bag.
 */
#include "game/state/loot/LootDropList.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Sort.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_DEFINITION(LootTable);

void LootDrop::Fields(Archive& field) {
    field.Required("lootData", lootData);
    field("minQuantity", minQuantity);
    field("maxQuantity", maxQuantity);
    field.Required("dropRate", dropRate);
}

std::vector<LootInstance> LootDropList::GetLootDrop(int minLoot) const {
    const Inventory& inventory = *App::CurCardAdventure()->inventory;
    // A rate of 0 has to go here: no roll of it could succeed, and the refill loop below would
    // never end.
    auto ordered = Where(
        lootDrops, [&](const LootDrop& drop) { return drop.dropRate > 0 && inventory.CanPickupLoot(drop.lootData); });
    // The certain ones first, then from the rarest up.
    StableSortBy(ordered, [](const LootDrop& drop) { return drop.dropRate >= 1 ? 0 : drop.dropRate; });

    std::vector<LootInstance> loot;
    // The bag does not change during a draw, so unique loot that was just drawn shows up only in
    // `loot`.
    const auto canDrop = [&](const LootDrop& drop) {
        return !drop.lootData->IsUnique() ||
               !Any(loot, [&](const LootInstance& drawn) { return drawn.lootData == drop.lootData; });
    };
    const auto roll = [&](const LootDrop& drop) {
        if (!canDrop(drop) || Random::Value() >= drop.dropRate) return;
        loot.emplace_back(drop.lootData, Random::Range(drop.minQuantity, drop.maxQuantity));
    };

    std::ranges::for_each(ordered, roll);
    // With one certain drop and a minLoot of 3, the first pass gives 1 and two refills give the
    // rest. The count is tested before each roll, so a refill stops exactly at minLoot.
    while (Count(loot) < minLoot && Any(ordered, canDrop)) {
        for (const LootDrop& drop : ordered) {
            if (Count(loot) < minLoot) roll(drop);
        }
    }
    return loot;
}

std::vector<LootInstance> LootDropList::GetLootComparatively(int numLoot) const {
    std::vector<LootInstance> loot;
    for (int round = 0; round < numLoot && !lootDrops.empty(); ++round) {
        const LootDrop& drop = Random::PickWeighted(lootDrops, &LootDrop::dropRate, Random::Weighing::Reaching);
        // The added 1 lets the maximum come up: 2 to 4 gives 2, 3 or 4 here, but 2 or 3 in
        // GetLootDrop.
        loot.emplace_back(drop.lootData, Random::Range(drop.minQuantity, drop.maxQuantity + 1));
    }
    return loot;
}

void Codec<LootDropList>::Read(const JsonReader& reader, LootDropList& list) {
    list.lootDrops = reader.As<std::vector<LootDrop>>();
}

void LootTable::Fields(Archive& field) {
    field.Required("table", table);
}

void LootTable::Check() const {
    Require(Any(table.lootDrops, [](const LootDrop& drop) { return !drop.lootData->IsUnique(); }),
            "a loot table needs loot that is not unique");
}

}  // namespace Tessal
