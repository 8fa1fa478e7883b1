#pragma once

#include <string_view>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

/// A count that pops up on a button's corner.
class NotificationBubble : public Component {
public:
    /// Makes it active, but not yet visible.
    void Initialize() const;
    /// With no delay it is simply there, without a sound.
    void Show(std::string_view textValue, float delay, bool silent) const;
    void Hide() const;

private:
    Text value{this, "bubble.label"};
    Setting<Sound> sfxBubble{this, "sfxBubble"};
};

}  // namespace Tessal
