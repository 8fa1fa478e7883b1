/*
 * Ties each interface sound to the text key under which an Archive handles it, spelled like the
 * member.
 */
#include "game/core/audio/SfxPresets.h"

namespace Tessal {

TESSAL_DEFINITION(SfxPresets);

void SfxPresets::Fields(Archive& field) {
    field("sfxNext", sfxNext);
    field("sfxBack", sfxBack);
    field("sfxMenuOpen", sfxMenuOpen);
    field("sfxMenuClose", sfxMenuClose);
    field("sfxWarning", sfxWarning);
    field("sfxGood", sfxGood);
}

}  // namespace Tessal
