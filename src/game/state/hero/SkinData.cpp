/*
 * Describes a hero skin and builds its display name from its id.
 */
#include "game/state/hero/SkinData.h"

#include <stdexcept>

namespace Tessal {

TESSAL_DEFINITION(SkinData);

void SkinData::Fields(Archive& field) {
    field.Required("id", id);
    field("icon", icon);
    field("skinName", skinName);
}

std::string SkinData::GetName() const {
    // The second title can only come out for id 1, since GetFirstName throws for other ids.
    return GetFirstName() + (id == 0 ? " the Herdsman" : " the Blacksmith");
}

std::string SkinData::GetFirstName() const {
    if (id == 0) return "Vodizo";
    if (id == 1) return "Aila";
    throw std::logic_error("No name for skin id: " + std::to_string(id));
}

}  // namespace Tessal
