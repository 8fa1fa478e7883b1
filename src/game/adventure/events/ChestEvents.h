/*
 * Declares the rest stop and the two chest events on top of EventContentBase. They take a loot
 * table beside the event box, and make the base's own Initialize private so that code holding one
 * of these types has to supply that table.
 */
#pragma once

#include "game/adventure/events/EventContentBase.h"
#include "game/state/loot/LootDropList.h"

namespace Tessal {

/// A Rest node: heal, or gather materials from the route's loot table.
class RestEventContent : public EventContentBase {
public:
    RestEventContent();
    void Initialize(const Ref<EventBox>& box, const LootDropList& lootInstances);

    Texts GetOptionText(const std::string& optionTag) const override;
    std::string GetDescription(const std::string& optionListTag) const override;

    void RestNode();
    void Treasure();

private:
    using EventContentBase::Initialize;
    // Given to the base's health methods, which work out the points, so it is not itself a number
    // of points.
    Setting<float> healthGained{this, "healthGained", 0.3f};
    // The whole table is kept, as the drop is drawn only in Treasure.
    LootDropList loot;
};

/// A chest that costs health to open, with loot drawn when it is found.
class ThornyChestEvent : public EventContentBase {
public:
    ThornyChestEvent();
    void Initialize(const Ref<EventBox>& box, const LootDropList& lootDropList);

    Texts GetOptionText(const std::string& optionTag) const override;
    std::string GetDescription(const std::string& optionListTag) const override;
    bool GetInteractability(const std::string& optionTag) const override;

    void OpenChest();
    void Leave();

private:
    using EventContentBase::Initialize;
    // Used for both the label and the CanClear check, so the price shown is the one tested.
    int Cost() const { return GetAbsoluteHealthValue(healthCost); }
    bool CanClear() const;
    // A coroutine, because it waits before opening the banner.
    Routine ShowLoot();

    Setting<float> healthCost{this, "healthCost", 0.3f};
    // The finished drop, fixed in Initialize.
    std::vector<LootInstance> lootInstances;
};

/// A locked chest, opened with a skeleton key or by force.
class TreasureEvent : public EventContentBase {
public:
    // The order matters, since GetIllustration uses the value as an index, from 0 for Common to 3
    // for Epic.
    enum class TreasureRarity { Common, Uncommon, Rare, Epic };

    TreasureEvent();
    void Initialize(const Ref<EventBox>& box, const LootDropList& lootDropList);

    Sprite GetIllustration() const override;
    Texts GetOptionText(const std::string& optionTag) const override;
    std::string GetDescription(const std::string& optionListTag) const override;
    bool GetInteractability(const std::string& optionTag) const override;

    void UseKey();
    void BreakLock();
    void Blame();

private:
    using EventContentBase::Initialize;
    void OpenChest();

    Setting<std::vector<Sprite>> illustrations{this, "illustrations"};
    Setting<Sound> unlockSound{this, "unlockSound"};
    // A chance from 0 to 1, compared with a random roll and shown as a percentage.
    Setting<float> breakSuccess{this, "breakSuccess", 0.5f};
    TreasureRarity rarity = TreasureRarity::Rare;
    std::vector<LootInstance> lootInstances;
    int numKeys = 0;
};

}  // namespace Tessal
