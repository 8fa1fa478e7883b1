#include "engine/scene/QtInternals.h"

#include <QJSEngine>

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

namespace Tessal::QtInternals {

bool IsExplicitlyVisible(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

void Polish(QQuickWindow& window) {
    QQuickWindowPrivate* internals = QQuickWindowPrivate::get(&window);
    if (!internals->itemsToPolish.isEmpty()) internals->polishItems();
}

bool NeedsDrawing(QQuickWindow& window) {
    return QQuickWindowPrivate::get(&window)->dirtyItemList != nullptr;
}

double RepaintedShare(QQuickWindow& window) {
    const auto* renderer = dynamic_cast<const QSGSoftwareRenderer*>(QQuickWindowPrivate::get(&window)->renderer);
    // The renderer counts in the window's own units.
    const QSize size = window.size();
    if (!renderer || size.isEmpty()) return -1;
    double area = 0;
    for (const QRect& painted : renderer->flushRegion()) area += double(painted.width()) * painted.height();
    return area / (double(size.width()) * size.height());
}

double ScriptHeapBytes(QJSEngine& engine) {
    return static_cast<double>(engine.handle()->memoryManager->getUsedMem());
}

}  // namespace Tessal::QtInternals
