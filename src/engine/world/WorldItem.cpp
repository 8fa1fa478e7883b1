/*
 * Fits each World to its camera's view and answers which World an item is in. On completion a
 * World finds its camera and links the camera's and parent's change signals to FollowCamera, which
 * recomputes scale and position from scratch. The static lookups climb the item tree, except Main,
 * which reads a shared list that the constructor and destructor keep.
 */
#include "engine/world/WorldItem.h"

#include <QQmlInfo>

#include "base/Lists.h"
#include "engine/scene/ObjectState.h"
#include "engine/world/Camera.h"

namespace Tessal {
namespace {

// Not owned. Kept in order of creation, which Main relies on.
std::vector<WorldItem*> worlds;

}  // namespace

WorldItem::WorldItem(QQuickItem* parent) : QQuickItem(parent) {
    worlds.push_back(this);
}

WorldItem::~WorldItem() {
    RemoveFirst(worlds, this);
}

WorldItem* WorldItem::Around(const QQuickItem& item) {
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (auto* world = qobject_cast<WorldItem*>(outer)) return world;
    }
    return nullptr;
}

WorldItem* WorldItem::Main() {
    // Searches from the back, so the newest visible World wins.
    const auto found =
        std::find_if(worlds.rbegin(), worlds.rend(), [](WorldItem* world) { return world->isVisible(); });
    return found == worlds.rend() ? nullptr : *found;
}

bool WorldItem::MeasuresInWorldUnits(const QQuickItem& item) {
    // The nearest ancestor decides: an item in a Canvas inside a World gets false. The item itself
    // isn't looked at.
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (qobject_cast<CanvasItem*>(outer)) return false;
        if (qobject_cast<WorldItem*>(outer)) return true;
    }
    return false;
}

void WorldItem::componentComplete() {
    QQuickItem::componentComplete();
    camera = findChild<CameraItem*>(QString(), Qt::FindDirectChildrenOnly);
    if (!camera || !parentItem()) {
        qmlWarning(this) << "A World needs a parent, and a Camera directly inside it";
        return;
    }
    connect(&ObjectState::Of(*camera), &ObjectState::moved, this, &WorldItem::FollowCamera);
    connect(camera, &CameraItem::orthographicSizeChanged, this, &WorldItem::FollowCamera);
    connect(camera, &QQuickItem::xChanged, this, &WorldItem::FollowCamera);
    connect(camera, &QQuickItem::yChanged, this, &WorldItem::FollowCamera);
    connect(parentItem(), &QQuickItem::widthChanged, this, &WorldItem::FollowCamera);
    connect(parentItem(), &QQuickItem::heightChanged, this, &WorldItem::FollowCamera);
    FollowCamera();
}

void WorldItem::FollowCamera() {
    // A parent without height would give a scale of zero.
    if (!camera || !parentItem() || parentItem()->height() <= 0) return;
    // The size is half the view's height in units: 9.6 in a parent 960 high gives 960 / 19.2 = 50
    // pixels a unit, before dividing by PixelsPerUnit.
    const double zoom = parentItem()->height() / (2 * camera->orthographicSize * PixelsPerUnit);
    setScale(zoom);
    setPosition(QPointF(parentItem()->width(), parentItem()->height()) / 2 - camera->mapToItem(this, {}) * zoom);
}

Color AmbientLightAt(const QQuickItem& item) {
    const WorldItem* world = WorldItem::Around(item);
    return world ? world->ambientLight : Color{};
}

}  // namespace Tessal
