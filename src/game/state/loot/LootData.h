#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class CollectionData;
class GearOption;
class QuickDrawAbility;

/// A kind of loot. Resources, items, recipes and collectables each count their own ids.
class LootData : public Definition {
public:
    /// Items.
    static constexpr int skeletonKeyId = 0;
    static constexpr int offeringId = 1;
    /// A resource.
    static constexpr int goldId = 0;

    void Fields(Archive& field) override;

    /// Whether a player can own it at most once.
    virtual bool IsUnique() const { return false; }

    int id = 0;
    std::string lootName;
    Sprite sprite;
};

class ResourceLootData : public LootData {};

class ItemLootData : public LootData {
public:
    void Fields(Archive& field) override;
    bool IsUnique() const override { return isUnique; }

    bool isUnique = false;
};

/// How to craft a piece of avatar gear.
class RecipeLootData : public LootData {
public:
    void Fields(Archive& field) override;
    bool IsUnique() const override { return true; }

    bool IsCrafted() const;
    bool HasQuickDrawAbility() const { return quickDrawAbility != nullptr; }
    bool HasMaterials() const;
    /// Half of the hero's current level.
    int ExpReward() const;

    const QuickDrawAbility* quickDrawAbility = nullptr;
    std::vector<ResourceInstance> resources;
    const GearOption* reward = nullptr;
};

/// Something that is shown at the camp.
class CollectableLootData : public LootData {
public:
    void Fields(Archive& field) override;
    void Check() const override;
    bool IsUnique() const override { return true; }

    const std::string& GetName() const { return lootName; }
    /// Null when no collection of the current game lists it.
    const CollectionData* GetCollection() const;

    bool isSkeleton = false;
    /// A rig's name.
    std::string skeletonData;
    std::string idleAnimation;
    std::vector<std::string> actionAnimations;
    bool hasCutscene = false;
    std::string cutsceneTemplate;
    Milestones::Milestone milestoneToComplete{};
};

class AnimalData : public CollectableLootData {};

}  // namespace Tessal
