/*
 * Reads a weapon's definition, in which only the name and the id are required; slots, attachments
 * and sprites may be left out.
 */
#include "game/state/hero/WeaponData.h"

namespace Tessal {

TESSAL_DEFINITION(WeaponData);

void WeaponData::Fields(Archive& field) {
    field.Required("weaponName", weaponName);
    field.Required("id", id);
    field("headSlot", headSlot);
    field("headAttachment", headAttachment);
    field("handleSlot", handleSlot);
    field("handleAttachment", handleAttachment);
    field("icon", icon);
    field("previewSprite", previewSprite);
}

}  // namespace Tessal
