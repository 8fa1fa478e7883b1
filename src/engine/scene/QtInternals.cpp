#include "engine/scene/QtInternals.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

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

}  // namespace Tessal::QtInternals
