/*
 * After the frame's updates, averages the targets' positions, eases the camera towards that point
 * and then clamps it.
 */
#include "game/core/views/FollowCamera.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/world/Camera.h"

namespace Tessal {

TESSAL_COMPONENT(FollowCamera);

void FollowCamera::OnLateUpdate() {
    Vec2 sum;
    int count = 0;
    for (const std::string& tag : *targetTags) {
        for (const SceneObject& target : Scenes::FindAllWithTag(tag)) {
            sum = sum + target.Position();
            ++count;
        }
    }
    Vec2 position = self.Position();
    // Without targets the division is skipped and the camera stays, though the clamp below still
    // applies.
    if (count > 0) {
        const Vec2 middle{sum.x / static_cast<float>(count), sum.y / static_cast<float>(count)};
        // The cap stops a long frame from overshooting: smoothing 4 over 0.5 seconds would give a
        // step of 2.
        const float step = std::min(1.f, *smoothing * Time::Delta());
        if (followHorizontal) position.x += (middle.x - position.x) * step;
        if (followVertical) position.y += (middle.y - position.y) * step;
    }
    if (*right > *left) {
        const Camera camera = self.As<Camera>();
        const float halfWidth = camera.Aspect() * camera.OrthographicSize();
        position.x = std::max(*left + halfWidth, std::min(position.x, *right - halfWidth));
    }
    self.SetPosition(position);
}

}  // namespace Tessal
