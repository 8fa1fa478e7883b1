/*
 * Fills the banner pages for loot, experience, collectables and booster packs, and plays their
 * animations. Initialize does the lasting work, such as adding loot, experience or a collectable
 * to the saved state, and Show only animates what was prepared. Loot takes two paths: the full
 * list goes to the story's inventory, while a merged copy becomes the rows on the page. The
 * experience page reuses the loot page and adds a level ring, whose target has to be worked out
 * before the hero receives the experience.
 */
#include "game/adventure/banner/LootPages.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/views/Rays.h"
#include "game/devtools/GameSettings.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/hero/LevelContainer.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

constexpr float RingSeconds = 1;
constexpr float RingDelay = 1;

/// One entry for each kind of loot, in the order of first appearance.
std::vector<LootInstance> Totals(const std::vector<LootInstance>& loot) {
    // For example, 2 of A, 1 of B and 3 of A become 5 of A and 1 of B.
    std::vector<LootInstance> totals;
    for (const LootInstance& instance : loot) {
        if (LootInstance* total = FindIf(totals, [&](const LootInstance& other) { return other.SameLoot(instance); })) {
            // The pointer leads into totals, so it is used at once, before a later push_back can
            // move the entries.
            total->quantity += instance.quantity;
        } else if (instance.HasData()) {
            // Loot without data is left out, because AddItemToList reads lootData without checking
            // it.
            totals.push_back(instance);
        }
    }
    return totals;
}

}  // namespace

TESSAL_COMPONENT(GotLootItem);
TESSAL_COMPONENT(GotLootContent);
TESSAL_COMPONENT(GainExpContent);
TESSAL_COMPONENT(GotCollectableContent);
TESSAL_COMPONENT(BoosterPackUnlockedContent);

void GotLootItem::Initialize(std::string_view itemName, int quantity, const Sprite& sprite) {
    itemTitle.SetText(itemName);
    itemSprite.SetSprite(sprite);
    // The row stays invisible until Show fades it in.
    self.SetAlpha(0);
    // A single item shows no badge, while a quantity of 3 shows "×3".
    quantityContainerObj.SetActive(quantity != 1);
    quantityText.SetText(fmt::format("×{}", quantity));
}

void GotLootItem::Show(float delay) {
    self.FadeTo(1, 0.5f).SetDelay(delay);
}

void GotLootContent::Initialize(const std::vector<LootInstance>& loot, bool addToInventory) {
    BannerContent::Initialize();
    for (const LootInstance& item : loot) {
        Log::Debug("LOOT id {}, qty: {}, loot data: {}", item.id, item.quantity,
                   item.HasData() ? item.lootData->name : "");
    }
    InitializeLoot(loot, addToInventory);
}

void GotLootContent::InitializeLoot(const std::vector<LootInstance>& loot, bool addToInventory) {
    // The inventory gets the list as it came, and merging is for display alone. No story, or
    // addToInventory being false, skips this step but still shows the loot.
    if (const auto story = App::StoryState(); story && addToInventory) story->inventory->AddGenericLoot(loot);
    for (const LootInstance& total : Totals(loot)) {
        // The total is captured by value, so the step does not depend on the loop variable or the
        // temporary list.
        BuildLater([this, total] { AddItemToList(total); });
    }
}

void GotLootContent::AddItemToList(const LootInstance& item) {
    gotLootItems.push_back(Instantiate<GotLootItem>(lootList));
    gotLootItems.back()->Initialize(item.lootData->lootName, item.quantity, item.lootData->sprite);
}

void GotLootContent::Show() {
    for (const auto& item : gotLootItems) item->Show(0);
}

void GotLootContent::KillAllAnimations() {
    for (const auto& item : gotLootItems) item->KillAllAnimations();
}

void GainExpContent::Initialize(const std::string& title, BannerType type, int expGained,
                                const std::vector<LootInstance>& loot, bool addToInventory) {
    titleText = title;
    bannerType = type;
    BannerContent::Initialize();
    InitializeExp(expGained);
    lootSection.SetActive(!loot.empty());
    if (!loot.empty()) InitializeLoot(loot, addToInventory);
}

void GainExpContent::InitializeExp(int expGained) {
    Log::Debug("EXP Gained: {}", expGained);
    heroState = App::CurCardAdventure()->hero;
    HeroState& hero = *heroState;
    // With this setting on, the battle's own amount is replaced by what the hero still needs for
    // the next level.
    if (App::settings->levelPerBattle) expGained = hero.GetExpNeededToLevel();

    // This must be read before AddExp moves the hero on. With 40 of 100 points into the level, a
    // gain of 30 gives 0.7, and a gain of 80 gives 1.2, which means a level-up.
    newExpPercent = static_cast<float>(expGained + hero.GetExpIntoCurLevel()) /
                    static_cast<float>(hero.GetTotalRelativeExpRequiredToLevel());
    // The ring starts from the level and percentage that the hero had before the gain.
    levelContainer->Initialize(hero.Level(), hero.GetPercentLeveled());
    expText.SetText(fmt::format("+{} XP", expGained));
    hero.AddExp(expGained);
}

void GainExpContent::Show() {
    // At 1.2 the old level is complete, so the ring gets the hero's percentage in the level
    // reached, which is up to date because AddExp ran in Initialize. At 0.7 it just fills to 0.7
    // of the same level.
    if (newExpPercent >= 1) {
        levelContainer->FillRing(heroState->GetPercentLeveled(), RingSeconds);
    } else {
        levelContainer->FillToPercent(newExpPercent, RingSeconds, RingDelay);
    }
    GotLootContent::Show();
}

void GainExpContent::KillAllAnimations() {
    GotLootContent::KillAllAnimations();
    levelContainer->KillAllAnimations();
}

void RayedContent::Initialize() {
    BannerContent::Initialize();
    rays->Initialize();
}

void RayedContent::KillAllAnimations() {
    rays->KillAnimations();
}

void GotCollectableContent::Initialize(const CollectableLootData* data) {
    RayedContent::Initialize();
    // A collectable that belongs to no collection leaves the title as it was.
    if (const CollectionData* collection = data->GetCollection()) titleText = "New " + collection->GetName(true);
    collectableImage.SetSprite(data->sprite);
    collectableName.SetText(data->GetName());

    const auto adventure = App::CurCardAdventure();
    // This is the current game's inventory, whereas generic loot goes to the story's.
    adventure->inventory->AddCollectable({data, 1});
    // Some collectables also complete a milestone of the current game, and None marks those that
    // do not.
    if (data->milestoneToComplete != Milestones::Milestone::None) {
        adventure->milestones->SetMilestoneComplete(data->milestoneToComplete);
    }
}

void GotCollectableContent::Show() {
    rays->Show(0.9f, 0.5f, 0.25f, false);
}

// Unlike the collectable page, this one only displays its prize and adds nothing to an inventory.
void BoosterPackUnlockedContent::Initialize(const BoosterPackData* data) {
    RayedContent::Initialize();
    titleText = "New Booster Pack";
    image.SetSprite(data->sprite);
    packName.SetText(data->GetName());
}

void BoosterPackUnlockedContent::Show() {
    rays->Show(1.15f, 0.5f, 0.25f, true);
}

}  // namespace Tessal
