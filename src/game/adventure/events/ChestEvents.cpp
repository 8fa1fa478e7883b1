/*
 * Runs three route events: a rest stop, a chest under thorns and a locked chest. Each constructor
 * binds the player's actions by name, Initialize prepares the loot, and the text and
 * interactability methods answer by option tag. An action then changes health, shows loot in a
 * banner or switches the panel, and the paths end by completing the node and closing the event.
 * The two chests draw their loot when they are initialized, but the rest stop draws only if the
 * player gathers.
 */
#include "game/adventure/events/ChestEvents.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/run/AdventureState.h"
#include "game/core/events/AudioEvents.h"
#include "game/state/loot/Inventory.h"

namespace Tessal {

TESSAL_COMPONENT(RestEventContent);
TESSAL_COMPONENT(ThornyChestEvent);
TESSAL_COMPONENT(TreasureEvent);

// ---- Rest stop

RestEventContent::RestEventContent() {
    // These action names are separate from the option tags, such as "rest", that GetOptionText
    // compares.
    Bind("RestNode", &RestEventContent::RestNode);
    Bind("Treasure", &RestEventContent::Treasure);
}

void RestEventContent::Initialize(const Ref<EventBox>& box, const LootDropList& lootInstances) {
    loot = lootInstances;
    EventContentBase::Initialize(box, "Rest Stop");
}

EventContentBase::Texts RestEventContent::GetOptionText(const std::string& optionTag) const {
    // The setting is turned into health points for display, while RestNode passes the setting
    // itself to AddHealth.
    if (optionTag == "rest") return {"Rest Now", fmt::format("Gain {} health", GetAbsoluteHealthValue(healthGained))};
    if (optionTag == "treasure") return {"Gather Materials", ""};
    // An unknown tag gets empty texts.
    return {};
}

std::string RestEventContent::GetDescription(const std::string&) const {
    return "It's been a long journey, you can rest here to regain some health.";
}

void RestEventContent::RestNode() {
    AddHealth(healthGained);
    DelaySetNodeCompleteAndClose(1);
}

void RestEventContent::Treasure() {
    const Ref<BannerScreen> banner = OpenBanner();
    // The drop is made at the moment of choosing, so resting never draws from the table.
    banner->AddGotItemContent(loot.GetLootDrop(3), true, true);
    banner->StartContent();
    SetNodeCompleteAndClose(true);
}

// ---- Thorny chest

ThornyChestEvent::ThornyChestEvent() {
    Bind("OpenChest", &ThornyChestEvent::OpenChest);
    Bind("Leave", &ThornyChestEvent::Leave);
}

void ThornyChestEvent::Initialize(const Ref<EventBox>& box, const LootDropList& lootDropList) {
    // Drawn up front and kept, so the banner later shows this same drop.
    lootInstances = lootDropList.GetLootDrop(3);
    EventContentBase::Initialize(box, "Thorny Chest");
}

bool ThornyChestEvent::CanClear() const {
    const auto run = Run();
    // The comparison is strict, so the hero must have more than the cost: a cost of 12 is refused
    // at 12 health and allowed at 13. Without a run the chest cannot be cleared.
    return run && Cost() < run->health;
}

EventContentBase::Texts ThornyChestEvent::GetOptionText(const std::string& optionTag) const {
    if (optionTag == "clear-chest") return {"Clear the thorns", fmt::format("Health -{}", Cost())};
    if (optionTag == "leave") return {"Walk away", ""};
    return {};
}

std::string ThornyChestEvent::GetDescription(const std::string&) const {
    return CanClear() ? "You find a chest that is covered in thorns. You could remove them, but you'd likely hurt "
                        "yourself in the process."
                      : "You find a chest that is covered in thorns. You don't have enough health left to try and "
                        "clear it.";
}

bool ThornyChestEvent::GetInteractability(const std::string& optionTag) const {
    // Walking away stays possible even when the hero is too weak to clear the chest.
    return optionTag != "clear-chest" || CanClear();
}

void ThornyChestEvent::OpenChest() {
    // The loot appears only after a pause, so the buttons are locked first; otherwise the player
    // could choose again or leave in the meantime.
    LockButtons();
    LoseHealth(healthCost);
    StartRoutine(ShowLoot());
}

Routine ThornyChestEvent::ShowLoot() {
    // Gives the loss of health time to be seen before the banner covers it.
    co_await Seconds(1.25f);
    const Ref<BannerScreen> banner = OpenBanner();
    banner->AddGotItemContent(lootInstances, false, true);
    banner->StartContent();
    SetNodeDataCompleteAndClose();
}

void ThornyChestEvent::Leave() {
    SetNodeCompleteAndClose(false);
}

// ---- Treasure chest

TreasureEvent::TreasureEvent() {
    Bind("UseKey", &TreasureEvent::UseKey);
    Bind("BreakLock", &TreasureEvent::BreakLock);
    Bind("Blame", &TreasureEvent::Blame);
}

void TreasureEvent::Initialize(const Ref<EventBox>& box, const LootDropList& lootDropList) {
    rarity = TreasureRarity::Rare;
    const char* title = rarity == TreasureRarity::Uncommon ? "Uncommon Treasure"
                        : rarity == TreasureRarity::Rare   ? "Rare Treasure"
                        : rarity == TreasureRarity::Epic   ? "Epic Treasure"
                                                           : "Common Treasure";
    EventContentBase::Initialize(box, title);
    // A snapshot for the option's text and state. UseKey takes the key from the bag and leaves
    // this number alone.
    numKeys = Bag().GetNumSkeletonKeys();
    // Drawn before the player chooses, so a key and a successful blow give the same loot.
    lootInstances = lootDropList.GetLootDrop(1);
}

Sprite TreasureEvent::GetIllustration() const {
    const auto index = static_cast<std::size_t>(rarity);
    // The rarity serves as an index. Rare is 2, so it needs at least three illustrations; with
    // fewer, the base picture is used.
    return index < illustrations->size() ? (*illustrations)[index] : EventContentBase::GetIllustration();
}

EventContentBase::Texts TreasureEvent::GetOptionText(const std::string& optionTag) const {
    if (optionTag == "skeleton-key") return {"Use a key", fmt::format("Quantity: {}", numKeys)};
    if (optionTag == "break-open") {
        // The fraction becomes a whole percentage, cut off rather than rounded: 0.5 shows as 50%.
        return {"Break it open", fmt::format("Success: {}%", static_cast<int>(*breakSuccess * 100))};
    }
    if (optionTag == "blame-yourself") return {"Blame yourself", ""};
    if (optionTag == "blame-chest") return {"Blame the chest", ""};
    return {};
}

std::string TreasureEvent::GetDescription(const std::string& optionListTag) const {
    // This is the panel that BreakLock switches to when the chest is smashed.
    if (optionListTag == "fail") {
        return "One great swing, and the lid caves in. So does everything under it: splinters, shards and a little "
               "cloud of what used to be valuables.";
    }
    return "The chest is heavy, iron-bound and firmly locked. A skeleton key would open it, or you could trust your "
           "arm and break it open.";
}

bool TreasureEvent::GetInteractability(const std::string& optionTag) const {
    // Only the key option can be disabled; breaking the chest needs nothing.
    return optionTag != "skeleton-key" || numKeys > 0;
}

void TreasureEvent::UseKey() {
    AudioEvents::FirePlaySfx(unlockSound, 0);
    OpenChest();
    Bag().RemoveKey(1);
}

void TreasureEvent::BreakLock() {
    // With a setting of 0.5, a roll of 0.3 opens the chest and a roll of 0.8 destroys the loot.
    if (Random::Value() <= breakSuccess) {
        OpenChest();
    } else {
        ChangePanel("fail");
    }
}

void TreasureEvent::Blame() {
    // Ends the failed attempt without a banner, so the loot drawn earlier is never handed over.
    SetNodeCompleteAndClose(false);
}

// Shared by the key and the successful blow. Taking a key is left to UseKey, so breaking the lock
// costs none.
void TreasureEvent::OpenChest() {
    const Ref<BannerScreen> banner = OpenBanner();
    banner->AddGotItemContent(lootInstances, true, true);
    banner->StartContent();
    SetNodeCompleteAndClose(true);
}

}  // namespace Tessal
