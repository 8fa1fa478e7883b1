/*
 * Names the camera's fields for the archive and keeps a view inside the boundary.
 */
#include "game/core/views/CameraData.h"

#include "base/Archive.h"
#include "engine/world/Camera.h"

namespace Tessal {

void CameraData::Fields(Archive& field) {
    field("startingPosition", startingPosition);
    field("bottomLeftBoundary", bottomLeftBoundary);
    field("topRightBoundary", topRightBoundary);
}

Vec2 CameraData::ClampToBoundary(Vec2 target, const Camera& camera) const {
    // The orthographic size is half the view's height. Size 5 at aspect 2 gives {10, 5}, so bounds
    // of -20 and 20 leave x between -10 and 10.
    const Vec2 halfView{camera.OrthographicSize() * camera.Aspect(), camera.OrthographicSize()};
    const Vec2 low = bottomLeftBoundary + halfView;
    const Vec2 high = topRightBoundary - halfView;
    return {Clamp(target.x, low.x, high.x), Clamp(target.y, low.y, high.y)};
}

}  // namespace Tessal
