#pragma once

#include "base/Math.h"

namespace Tessal {

class Archive;
class Camera;

/// Where a scrolling scene's camera starts, and how far it may see, in world units.
struct CameraData {
    void Fields(Archive& field);
    /// The position nearest to `target` from which the camera sees nothing beyond the boundary.
    Vec2 ClampToBoundary(Vec2 target, const Camera& camera) const;

    Vec2 startingPosition;
    Vec2 bottomLeftBoundary;
    Vec2 topRightBoundary;
};

}  // namespace Tessal
