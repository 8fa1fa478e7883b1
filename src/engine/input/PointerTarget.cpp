/*
 * Finds the target under a point by walking the item tree from the topmost painted item down, and
 * answers whether a target may be used. At gives the first target that covers the point, and
 * PressedAt climbs from that one through its parents, so items hidden beneath it are not
 * considered.
 */
#include "engine/input/PointerTarget.h"

#include "engine/scene/ObjectState.h"
#include "engine/scene/QtInternals.h"
#include "engine/scene/Stage.h"

namespace Tessal {
namespace {

bool Covers(const QQuickItem& item, QPointF stagePoint) {
    bool invertible = false;
    // An item scaled to zero has no inverse transform, and so covers nothing.
    const QTransform fromStage = item.itemTransform(&Stage::Get().Root(), nullptr).inverted(&invertible);
    return invertible && item.contains(fromStage.map(stagePoint));
}

PointerTarget* Hit(QQuickItem& item, QPointF stagePoint) {
    // A clipping item cuts off its children outside its shape; without clipping, children that
    // stick out can still be hit.
    if (!item.isVisible() || (item.clip() && !Covers(item, stagePoint))) return nullptr;
    // This takes the whole subtree out of the search, and the pointer reaches what lies behind it.
    if (const ObjectState* state = ObjectState::Find(item); state && !state->blocksInput) return nullptr;

    const QList<QQuickItem*> children = QtInternals::ChildrenInPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (PointerTarget* hit = Hit(**child, stagePoint)) return hit;
    }
    auto* target = qobject_cast<PointerTarget*>(&item);
    return target && Covers(item, stagePoint) ? target : nullptr;
}

}  // namespace

PointerTarget* PointerTarget::At(Vec2 screenPoint) {
    return Hit(Stage::Get().Root(), Stage::Get().FromScreen(screenPoint));
}

PointerTarget* PointerTarget::PressedAt(Vec2 screenPoint) {
    for (QQuickItem* item = At(screenPoint); item; item = item->parentItem()) {
        if (auto* target = qobject_cast<PointerTarget*>(item); target && target->TakesPress()) return target;
    }
    return nullptr;
}

bool PointerTarget::IsInteractable() const {
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (const ObjectState* state = ObjectState::Find(*item); state && !state->interactable) return false;
    }
    return isVisible();
}

QPointF PointerTarget::FromScreen(Vec2 screenPoint) const {
    return mapFromItem(&Stage::Get().Root(), Stage::Get().FromScreen(screenPoint));
}

}  // namespace Tessal
