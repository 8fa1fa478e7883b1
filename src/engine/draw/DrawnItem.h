#pragma once

#include <QQuickItem>
#include <optional>

namespace Tessal {

/// Screen pixels to one of the item's units, along each of its axes.
QSizeF ScreenScaleOf(const QQuickItem& item);

/// Base of an item that is drawn from rasters. Before each drawing it looks at where it is on the screen and how large,
/// so nothing is rasterised in a run that is never drawn, nor for what is out of sight.
class DrawnItem : public QQuickItem {
public:
    explicit DrawnItem(QQuickItem* parent = nullptr);

protected:
    /// Around all that it may draw. Empty when that is nothing.
    virtual QRectF DrawnArea() = 0;
    /// Units of the item to a unit of its artwork.
    virtual QSizeF Magnification() { return {1, 1}; }
    /// Brings `node`, which is null at first, up to date.
    virtual QSGNode* Draw(QSGNode* node) = 0;
    /// It went out of sight, and may let go of what it has rasterised.
    virtual void OnHidden() {}

    /// As of the last drawing.
    bool IsInSight() const { return inSight; }
    /// The pixels to rasterise for a unit of the artwork. At rest they match the screen's; during a change of scale
    /// they move in a few large steps.
    QSizeF Density() const { return density; }
    /// For new artwork, to which the old density does not apply.
    void ForgetDensity() { density = {}; }
    /// For QuadNode::Show.
    std::optional<QSizeF> Grid() const { return grid; }

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) final;
    void Observe();
    QSizeF ChooseDensity(QSizeF newWanted);

    QMetaObject::Connection observing;
    bool inSight = false;
    std::optional<QSizeF> grid;
    QSizeF density;
    QSizeF wanted;
    double wantedSince = 0;
    double observedAt = 0;
};

}  // namespace Tessal
