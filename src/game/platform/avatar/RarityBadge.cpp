/*
 * Colours a badge and writes an item's rarity on it in capitals, with the gear's label after it on
 * request.
 */
#include "game/platform/avatar/RarityBadge.h"

#include "base/Strings.h"
#include "game/platform/items/BaseItemData.h"

namespace Tessal {

TESSAL_COMPONENT(RarityBadge);

namespace {

const char* GearLabel(BaseItemData::ItemType type) {
    using enum BaseItemData::ItemType;
    switch (type) {
        case Weapon: return "WEAPON";
        case Armor: return "ARMOR";
        case Offhand: return "SHIELD";
        case Headgear: return "HEADGEAR";
        default: return "";
    }
}

}  // namespace

void RarityBadge::Initialize(const BaseItemData* item, bool includeGearType) {
    // The enum's number is the index, so the colours must be listed in the enum's order. A list
    // that is too short makes at() throw.
    bgImage.SetColor(rarityColors->at(static_cast<int>(item->rarity)));
    const std::string rarity = Strings::ToUpper(EnumName(item->rarity));
    text.SetText(includeGearType ? rarity + " " + GearLabel(item->TypeId()) : rarity);
}

}  // namespace Tessal
