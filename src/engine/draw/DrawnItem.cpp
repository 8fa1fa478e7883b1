#include "engine/draw/DrawnItem.h"

#include <QQuickWindow>
#include <QSGNode>
#include <algorithm>
#include <cmath>

#include "engine/scene/Rest.h"
#include "engine/time/Time.h"

namespace Tessal {
namespace {

/// How long a scale must hold before it is taken for the resting one.
constexpr double SettleSeconds = 0.15;
/// How far pixels may be stretched during a change of scale.
constexpr qreal Tolerance = 1.3;
/// How far ahead of a growing item its density is set.
constexpr qreal Headroom = 1.5;
/// How many times its drawn size a shrinking item's raster may be before it is made again nearer that size. Drawn
/// smaller than half its pixels, a raster loses detail to the filter and costs more to draw than it shows.
constexpr qreal ShrinkLimit = 2;

QSizeF ScaleOf(const QTransform& transform, const QQuickWindow& window) {
    return QSizeF(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())) *
           window.effectiveDevicePixelRatio();
}

/// The larger of the two axes' ratios.
qreal Ratio(QSizeF a, QSizeF b) {
    return std::max(a.width() / b.width(), a.height() / b.height());
}

bool IsWithin(QSizeF a, QSizeF b, qreal ratio) {
    return Ratio(a, b) <= ratio && Ratio(b, a) <= ratio;
}

bool IsSame(QSizeF a, QSizeF b) {
    return IsWithin(a, b, 1.00001);
}

}  // namespace

QSizeF ScreenScaleOf(const QQuickItem& item) {
    return ScaleOf(item.itemTransform(nullptr, nullptr), *item.window());
}

DrawnItem::DrawnItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void DrawnItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        disconnect(observing);
        if (data.window) {
            observing = connect(data.window, &QQuickWindow::beforeSynchronizing, this, &DrawnItem::Observe,
                                Qt::DirectConnection);
        }
    }
    QQuickItem::itemChange(change, data);
}

void DrawnItem::Observe() {
    // Under a cover it keeps what it has drawn, to be shown so again when the cover goes, and is not looked at again.
    if ((!inSight || !density.isEmpty()) && Rest::Holds(*this)) return;
    const bool wasInSight = std::exchange(inSight, false);
    QTransform transform;
    if (isVisible()) {
        transform = itemTransform(nullptr, nullptr);
        const QRectF area = transform.mapRect(DrawnArea());
        inSight = !area.isEmpty() && area.intersects(QRectF(QPointF(), window()->size()));
    }
    if (!inSight) {
        if (!wasInSight) return;
        OnHidden();
        return update();
    }

    const QSizeF scale = ScaleOf(transform, *window());
    const QSizeF magnification = Magnification();
    const QSizeF newDensity =
        ChooseDensity({scale.width() * magnification.width(), scale.height() * magnification.height()});
    const bool matched = IsSame(newDensity, wanted);
    const auto newGrid = matched && !transform.isRotating() ? std::optional(scale) : std::nullopt;
    if (!wasInSight || newDensity != density || newGrid.has_value() != grid.has_value()) update();
    density = newDensity;
    grid = newGrid;
    // Nothing else may ask for the drawing in which it settles.
    if (!matched) Rest::AskForDrawing(*window());
}

QSizeF DrawnItem::ChooseDensity(QSizeF newWanted) {
    const double now = Time::RealNow();
    const bool afterPause = now - std::exchange(observedAt, now) > SettleSeconds;
    if (wanted.isEmpty() || !IsSame(newWanted, wanted)) {
        wanted = newWanted;
        wantedSince = now;
    }
    if (density.isEmpty() || now - wantedSince >= SettleSeconds) return wanted;
    if (afterPause && !IsWithin(wanted, density, Tolerance)) return wanted;
    // Squeezed along one axis only (a card turning over), it keeps its pixels for the way back.
    const bool shrunk =
        density.width() > wanted.width() * ShrinkLimit && density.height() > wanted.height() * ShrinkLimit;
    if (shrunk) return wanted;
    if (Ratio(wanted, density) <= Tolerance) return density;

    const auto grown = [](qreal have, qreal want) { return want > have * Tolerance ? want * Headroom : have; };
    return {grown(density.width(), wanted.width()), grown(density.height(), wanted.height())};
}

QSGNode* DrawnItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (inSight) return Draw(node);
    delete node;
    return nullptr;
}

}  // namespace Tessal
