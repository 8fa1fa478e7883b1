/*
 * Reaches through Qt Quick's private classes for what the scene needs to leave items out of the
 * drawing, to judge whether a frame is due, and to measure what the last one cost. Culling,
 * detaching and reattaching change how an item is drawn; the dirty list tells what waits for
 * drawing. The two measures read the region that the software renderer flushed last, so they
 * describe the drawing before the call.
 */
#include "engine/scene/QtInternals.h"

#include <QJSEngine>

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderablenode_p.h>
#include <private/qsgsoftwarerenderer_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

namespace Tessal::QtInternals {

bool IsExplicitlyVisible(const QQuickItem& item) {
    // The public `isVisible()` is also false below a hidden ancestor, so it cannot tell whether
    // the item itself was hidden.
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

void SetCulled(QQuickItem& item, bool culled) {
    QQuickItemPrivate::get(&item)->setCulled(culled);
}

void DetachNodes(QQuickItem& item) {
    QSGNode* node = QQuickItemPrivate::get(&item)->itemNodeInstance;
    // An item that was never synchronised may have no node yet. Removing a node from its parent
    // does not free it, so it can be put back later.
    if (node && node->parent()) node->parent()->removeChildNode(node);
}

void ReattachNodes(QQuickItem& item) {
    if (QQuickItem* parent = item.parentItem()) {
        // The order has not changed, but marking it so makes Qt rebuild the parent's list of child
        // nodes, the detached one included.
        QQuickItemPrivate::get(parent)->dirty(QQuickItemPrivate::ChildrenStackingChanged);
    }
}

void Polish(QQuickWindow& window) {
    QQuickWindowPrivate* internals = QQuickWindowPrivate::get(&window);
    if (!internals->itemsToPolish.isEmpty()) internals->polishItems();
}

bool NeedsDrawing(QQuickWindow& window) {
    return QQuickWindowPrivate::get(&window)->dirtyItemList != nullptr;
}

bool OnlyChanged(QQuickWindow& window, bool (*unseen)(const QQuickItem&)) {
    QQuickItem* item = QQuickWindowPrivate::get(&window)->dirtyItemList;
    // Nothing waiting is not the same as only unseen changes waiting, so an empty list answers
    // false.
    if (!item) return false;
    for (; item; item = QQuickItemPrivate::get(item)->nextDirtyItem) {
        if (!unseen(*item)) return false;
    }
    return true;
}

double RepaintedShare(QQuickWindow& window) {
    const auto* renderer = dynamic_cast<const QSGSoftwareRenderer*>(QQuickWindowPrivate::get(&window)->renderer);
    // The renderer counts in the window's own units.
    const QSize size = window.size();
    if (!renderer || size.isEmpty()) return -1;
    double area = 0;
    // The rectangles of a region do not overlap, so their areas can be added: two of 400 by 300 in
    // a window of 800 by 600 give 240000 / 480000 = 0.5.
    for (const QRect& painted : renderer->flushRegion()) area += double(painted.width()) * painted.height();
    return area / (double(size.width()) * size.height());
}

namespace {

/// Opens up the list of what the renderer drew, which Qt keeps for its subclasses.
struct RenderList : QSGSoftwareRenderer {
    using QSGAbstractSoftwareRenderer::renderableNodes;
};
// A pointer to the base's own member, so that it is called on the renderer as it is.
constexpr auto RenderableNodes = &RenderList::renderableNodes;

}  // namespace

double PaintedLayers(QQuickWindow& window) {
    const auto* renderer = dynamic_cast<const QSGSoftwareRenderer*>(QQuickWindowPrivate::get(&window)->renderer);
    if (!renderer) return -1;
    const QRegion painted = renderer->flushRegion();
    const auto areaOf = [](const QRegion& region) {
        double area = 0;
        for (const QRect& rect : region) area += double(rect.width()) * rect.height();
        return area;
    };
    const double paintedArea = areaOf(painted);
    // Nothing was painted: there is no area to divide by.
    if (paintedArea == 0) return 0;
    double layers = 0;
    for (const QSGSoftwareRenderableNode* node : (renderer->*RenderableNodes)()) {
        // Pictures count by their bounding rectangles. With 100 by 100 painted, a full background
        // and a picture over half of it give (10000 + 5000) / 10000 = 1.5 layers.
        if (node->opacity() > 0) layers += areaOf(painted.intersected(node->boundingRectMax()));
    }
    return layers / paintedArea;
}

double ScriptHeapBytes(QJSEngine& engine) {
    return static_cast<double>(engine.handle()->memoryManager->getUsedMem());
}

}  // namespace Tessal::QtInternals
