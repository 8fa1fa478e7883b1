#pragma once

#include "game/platform/avatar/SkinOptions.h"

namespace Tessal {

/// A piece that the avatar wears, and that an account can own.
class GearOption : public BaseSkinOption {
public:
    void Fields(Archive& field) override;

    int LudoCost() const override { return 1000; }
    /// Empty when the loader gave up.
    Task<Sprite> FetchIcon() const override;
    bool ManualSkinPaths() const override { return false; }

    /// Every player may wear it without owning it.
    bool alwaysAvailable = false;
};

class HeadgearOption : public GearOption {
public:
    enum class BeardVisibility { None, Tucked, Full };

    void Fields(Archive& field) override;

    std::string ItemName() const override;
    std::string AddressableCategory() const override { return "Headgear"; }
    ItemType TypeId() const override { return ItemType::Headgear; }
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;

    bool hideTopHair = false;
    bool hideMidHair = false;
    bool hideBackUpperHair = false;
    bool hideBackHair = false;
    bool hideEars = false;
    BeardVisibility beardVisibility = BeardVisibility::Full;
};

class ArmorOption : public GearOption {
public:
    std::string ItemName() const override;
    std::string AddressableCategory() const override { return "Armor"; }
    float IconScale() const override { return 1.1f; }
    ItemType TypeId() const override { return ItemType::Armor; }
    /// One skin for each part of the body, then those in `skinPaths`.
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;
};

class WeaponOption : public GearOption {
public:
    std::string ItemName() const override;
    std::string AddressableCategory() const override { return "Weapon"; }
    ItemType TypeId() const override { return ItemType::Weapon; }
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;
};

/// A shield.
class OffhandOption : public GearOption {
public:
    std::string ItemName() const override;
    std::string AddressableCategory() const override { return "Offhand"; }
    ItemType TypeId() const override { return ItemType::Offhand; }
    SkinPaths GetSkinPaths(const SkinOptions& activeSkins) const override;
};

}  // namespace Tessal
