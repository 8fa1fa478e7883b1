/*
 * Converts between world points and screen points, and sets the light of the World that is the
 * camera's parent. The World's item carries the view's transform, so both conversions go through
 * its mapping to the stage's root.
 */
#include "engine/world/Camera.h"

#include "engine/scene/Stage.h"
#include "engine/world/WorldItem.h"

namespace Tessal {
namespace {

WorldItem& WorldOf(const Camera& camera) {
    return ItemAs<WorldItem>(camera.Parent());
}

void Repaint(QQuickItem& item) {
    // Qt warns when an item without contents is updated, so such an item is passed over, but its
    // children are still visited.
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) item.update();
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) Repaint(*child);
}

}  // namespace

Camera Camera::Main() {
    const WorldItem* world = WorldItem::Main();
    return Camera(ObjectOf(world ? world->camera.get() : nullptr));
}

float Camera::Aspect() const {
    const QQuickItem& viewport = *WorldOf(*this).parentItem();
    return static_cast<float>(viewport.width() / viewport.height());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Stage& stage = Stage::Get();
    // World y points up and item y down: the point (1, 2) becomes (100, -200) in the World's item.
    return stage.ToScreen(
        WorldOf(*this).mapToItem(&stage.Root(), QPointF(worldPoint.x, -worldPoint.y) * PixelsPerUnit));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Stage& stage = Stage::Get();
    const QPointF point = WorldOf(*this).mapFromItem(&stage.Root(), stage.FromScreen(screenPoint)) / PixelsPerUnit;
    return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

void Camera::SetAmbientLight(Color color) const {
    WorldItem& world = WorldOf(*this);
    if (std::exchange(world.ambientLight, color) != color) Repaint(world);
}

}  // namespace Tessal
