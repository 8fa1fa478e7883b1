#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

/// The light that turns behind a reward.
class Rays : public Component {
public:
    void Initialize();
    void Show(float endScale, float duration, float delay, bool silent);
    void KillAnimations();

private:
    Setting<Sound> sfxSpecialItem{this, "sfxSpecialItem"};
};

}  // namespace Tessal
