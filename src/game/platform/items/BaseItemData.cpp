/*
 * Reads the fields that items share and supplies their lookup key and icon.
 */
#include "game/platform/items/BaseItemData.h"

#include <fmt/core.h>

#include "game/platform/avatar/AvatarAssets.h"

namespace Tessal {

void BaseItemData::Fields(Archive& field) {
    field.Required("id", id);
    field("icon", icon);
    field("rarity", rarity);
}

std::string BaseItemData::AddressableKey() const {
    return fmt::format("{}/{}", AddressableCategory(), id);
}

Sprite BaseItemData::Icon() const {
    return icon ? icon : AvatarAssets::Get().defaultItemSprite;
}

Task<Sprite> BaseItemData::FetchIcon() const {
    // Nothing is awaited in this version: the sprite is already at hand.
    co_return Icon();
}

}  // namespace Tessal
