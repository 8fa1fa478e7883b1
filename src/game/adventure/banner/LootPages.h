#pragma once

#include "game/adventure/banner/BannerContent.h"

namespace Tessal {

class HeroState;
class LevelContainer;
class Rays;

/// One kind of loot, with its amount.
class GotLootItem : public Component {
public:
    void Initialize(std::string_view itemName, int quantity, const Sprite& sprite);
    void Show(float delay);
    void KillAllAnimations() { self.KillTweens(); }

private:
    Text itemTitle{this, "itemTitle"};
    Image itemSprite{this, "itemSprite"};
    SceneObject quantityContainerObj{this, "quantityContainerObj"};
    Text quantityText{this, "quantityContainerObj.label"};
};

class GotLootContent : public BannerContent {
public:
    /// The loot goes to the story's inventory, whichever game earned it. Without a story it is only shown.
    void Initialize(const std::vector<LootInstance>& loot, bool addToInventory);

protected:
    void InitializeLoot(const std::vector<LootInstance>& loot, bool addToInventory);
    void Show() override;
    void KillAllAnimations() override;

private:
    void AddItemToList(const LootInstance& item);

    SceneObject lootList{this, "lootList"};
    std::vector<Ref<GotLootItem>> gotLootItems;
};

/// The hero's experience ring, above any loot.
class GainExpContent : public GotLootContent {
public:
    void Initialize(const std::string& title, BannerType type, int expGained, const std::vector<LootInstance>& loot,
                    bool addToInventory);

private:
    void InitializeExp(int expGained);
    void Show() override;
    void KillAllAnimations() override;

    Link<LevelContainer> levelContainer{this, "levelContainer"};
    SceneObject lootSection{this, "lootSection"};
    Text expText{this, "expChip.label"};

    /// The current game's hero, which may not be the story's.
    std::shared_ptr<HeroState> heroState;
    /// Of the level that the hero had before; 1 or more when that level is complete.
    float newExpPercent = 0;
};

/// A page with one prize in front of turning rays.
class RayedContent : public BannerContent {
protected:
    void Initialize();
    void KillAllAnimations() override;

    Link<Rays> rays{this, "rays"};
};

class GotCollectableContent : public RayedContent {
public:
    void Initialize(const CollectableLootData* data);

private:
    void Show() override;

    Image collectableImage{this, "collectableImage"};
    Text collectableName{this, "collectableName"};
};

class BoosterPackUnlockedContent : public RayedContent {
public:
    void Initialize(const BoosterPackData* data);

private:
    void Show() override;

    Image image{this, "image"};
    Text packName{this, "packName"};
};

}  // namespace Tessal
