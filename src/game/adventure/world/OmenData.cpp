/*
 * Loads an omen; its id and texts are required, while an unmarked omen counts as a bad one.
 */
#include "game/adventure/world/OmenData.h"

namespace Tessal {

TESSAL_DEFINITION(OmenData);

void OmenData::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("title", title);
    field.Required("description", description);
    field("sprite", sprite);
    field("goodOmen", goodOmen);
    field("cardEffects", cardEffects);
}

}  // namespace Tessal
