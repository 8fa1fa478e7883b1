/*
 * Reads the loot definitions from the game's data and answers questions about recipes and
 * collectables. Each derived Fields calls LootData::Fields first, so the shared id, name and
 * sprite are read too. A recipe's questions go to two separate stores: the account's gear and the
 * adventure's bag.
 */
#include "game/state/loot/LootData.h"

#include "base/Lists.h"
#include "game/battle/cards/BattlerData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_DEFINITION(ResourceLootData);
TESSAL_DEFINITION(ItemLootData);
TESSAL_DEFINITION(RecipeLootData);
TESSAL_DEFINITION(CollectableLootData);
TESSAL_DEFINITION(AnimalData);

void LootData::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("lootName", lootName);
    field("sprite", sprite);
}

void ItemLootData::Fields(Archive& field) {
    LootData::Fields(field);
    field("isUnique", isUnique);
}

void RecipeLootData::Fields(Archive& field) {
    LootData::Fields(field);
    field("quickDrawAbility", quickDrawAbility);
    field("resources", resources);
    field.Required("reward", reward);
}

bool RecipeLootData::IsCrafted() const {
    // The reward is avatar gear, so the account's inventory is asked, not the adventure's bag.
    return App::save->inventory->HasItem(reward);
}

bool RecipeLootData::HasMaterials() const {
    // Needs a current adventure. Each material is compared by itself: with 5 in the bag, an entry
    // for 5 passes, and one for 6 fails the whole recipe.
    return All(resources, [](const ResourceInstance& material) {
        return App::CurCardAdventure()->inventory->GetNumResources(material.resourceData->id) >= material.quantity;
    });
}

int RecipeLootData::ExpReward() const {
    return RoundToInt(static_cast<float>(BattlerData::GetRelativeExpToLevel(App::AdventurerLevel())) * 0.5f);
}

void CollectableLootData::Fields(Archive& field) {
    LootData::Fields(field);
    field("isSkeleton", isSkeleton);
    field("skeletonData", skeletonData);
    field("idleAnimation", idleAnimation);
    field("actionAnimations", actionAnimations);
    field("hasCutscene", hasCutscene);
    field("cutsceneTemplate", cutsceneTemplate);
    field("milestoneToComplete", milestoneToComplete);
}

void CollectableLootData::Check() const {
    // The texts are demanded only when their flag is set, so a plain collectable may leave them
    // empty.
    Require(!isSkeleton || (!skeletonData.empty() && !idleAnimation.empty()),
            "a skeleton needs skeletonData and an idleAnimation");
    Require(!hasCutscene || !cutsceneTemplate.empty(), "hasCutscene needs a cutsceneTemplate");
}

const CollectionData* CollectableLootData::GetCollection() const {
    // Looks for this very object in each collection's list, not for an equal id.
    return FirstOrNull(App::assets->CurGame()->collections,
                       [this](const CollectionData* collection) { return Contains(collection->collectables, this); });
}

}  // namespace Tessal
