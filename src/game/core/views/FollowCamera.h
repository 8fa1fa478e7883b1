#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace Tessal {

/// On a World's Camera: keeps the middle of the objects with the given tags in view, easing after them, and never
/// shows beyond its bounds. Either direction of following can be turned off.
///
///     Script { type: "FollowCamera"; property var targetTags: ["Player", "Enemy"]; property real left: -14 }
class FollowCamera : public Component {
public:
    bool followHorizontal = true;
    bool followVertical = false;

private:
    void OnLateUpdate() override;

    Setting<std::vector<std::string>> targetTags{this, "targetTags"};
    /// How quickly it closes the gap: the share of it covered in a second, roughly.
    Setting<float> smoothing{this, "smoothing", 4.f};
    /// The world's x that the view's edges stay within. Equal bounds mean none.
    Setting<float> left{this, "left", 0.f};
    Setting<float> right{this, "right", 0.f};
};

}  // namespace Tessal
