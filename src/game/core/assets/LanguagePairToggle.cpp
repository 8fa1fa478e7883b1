/*
 * Reads a toggle's two fields, the pair being the required one, and gives the pair's id as its
 * own.
 */
#include "game/core/assets/LanguagePairToggle.h"

#include "game/learning/curriculum/LanguagePairData.h"

namespace Tessal {

TESSAL_DEFINITION(LanguagePairToggle);

void LanguagePairToggle::Fields(Archive& field) {
    field.Required("languagePairData", languagePairData);
    field("active", active);
}

int LanguagePairToggle::Id() const {
    return languagePairData->id;
}

}  // namespace Tessal
