#pragma once

#include <string>

#include "base/Definition.h"
#include "base/Task.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

/// Something that an account can own: a resource, a chest or a piece of avatar gear.
class BaseItemData : public Definition {
public:
    enum class ItemType { Resource, Chest, Headgear, Armor, Weapon, Offhand };
    enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };

    void Fields(Archive& field) override;

    virtual bool IsUnique() const { return false; }
    virtual std::string ItemName() const { return {}; }
    virtual std::string AddressableCategory() const { return {}; }
    /// Such as "Weapon/3": what AssetManager knows its icon by.
    virtual std::string AddressableKey() const;
    virtual float IconScale() const { return 1; }
    virtual int LudoCost() const { return 9999; }
    virtual ItemType TypeId() const { return ItemType::Resource; }

    /// The catalogue's default picture when it has none of its own.
    virtual Sprite Icon() const;
    virtual void SetIcon(Sprite sprite) { icon = std::move(sprite); }
    /// Whoever shows the result calls AssetManager::RemoveAssetDependency with the AddressableKey when done with it.
    virtual Task<Sprite> FetchIcon() const;

    bool Equals(const BaseItemData& other) const { return TypeId() == other.TypeId() && id == other.id; }

    /// Unique within its kind.
    int id = 0;
    Sprite icon;
    Rarity rarity = Rarity::Common;
};

}  // namespace Tessal
