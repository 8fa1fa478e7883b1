/*
 * Reads a picture and the icon keys it serves, both required.
 */
#include "game/learning/pages/UnitIconData.h"

namespace Tessal {

TESSAL_DEFINITION(UnitIconData);

void UnitIconData::Fields(Archive& field) {
    field.Required("keys", keys);
    field.Required("icon", icon);
}

}  // namespace Tessal
