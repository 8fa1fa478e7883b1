/*
 * Builds, stores and compares amounts of loot. Only the id and the quantity are stored, so a
 * loaded instance has to be linked to its loot data before SameLoot can match it.
 */
#include "game/state/loot/LootInstance.h"

#include <typeinfo>

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

LootInstance LootInstance::GoldInstance(int quantity) {
    const auto isGold = [](const ResourceLootData* resource) { return resource->id == LootData::goldId; };
    // If the story's data has no gold, the null goes through the constructor to Initialize, which
    // throws.
    return {FirstOrNull(App::assets->StoryData()->resources, isGold), quantity};
}

void LootInstance::Fields(Archive& field) {
    field("id", id);
    field("quantity", quantity);
}

void LootInstance::Initialize(const LootData* data, int amount) {
    if (!data) throw std::invalid_argument("A loot instance needs its loot data");
    lootData = data;
    id = data->id;
    quantity = amount;
}

bool LootInstance::SameLoot(const LootInstance& other) const {
    // The null checks come first because typeid throws on a dereferenced null pointer. LootData
    // has virtual methods, so typeid gives the actual class.
    return HasData() && other.HasData() && id == other.id && typeid(*lootData) == typeid(*other.lootData);
}

void ResourceInstance::Fields(Archive& field) {
    field.Required("resourceData", resourceData);
    field.Required("quantity", quantity);
}

void LootQuantity::Fields(Archive& field) {
    field.Required("data", data);
    field.Required("quantity", quantity);
}

void LootRequirement::Fields(Archive& field) {
    field.Required("loot", loot);
    field.Required("quantity", quantity);
    field("removeOnComplete", removeOnComplete);
}

}  // namespace Tessal
