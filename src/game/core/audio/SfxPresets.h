#pragma once

#include "base/Definition.h"
#include "engine/audio/Sound.h"

namespace Tessal {

/// A set of interface sounds.
class SfxPresets : public Definition {
public:
    void Fields(Archive& field) override;

    Sound sfxNext;
    Sound sfxBack;
    Sound sfxMenuOpen;
    Sound sfxMenuClose;
    Sound sfxWarning;
    Sound sfxGood;
};

}  // namespace Tessal
