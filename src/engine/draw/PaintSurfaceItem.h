#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <vector>

#include "engine/input/PointerTarget.h"

namespace Tessal {

/// `PaintSurface` in a template. It keeps the strokes as lines, so they stay sharp at any size.
class PaintSurfaceItem : public PointerTarget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor MEMBER brushColor NOTIFY brushColorChanged)
    Q_PROPERTY(qreal brushSize MEMBER brushSize NOTIFY brushSizeChanged)

public:
    explicit PaintSurfaceItem(QQuickItem* parent = nullptr);

    void Clear();
    int StrokeCount() const { return static_cast<int>(strokes.size()); }

    bool TakesPress() const override { return true; }
    bool KeepsPress() const override { return true; }
    void OnPress(Vec2 position) override;
    void OnMove(Vec2 position) override;
    void OnRelease(Vec2 position, bool tapped) override;

Q_SIGNALS:
    void brushColorChanged();
    void brushSizeChanged();

private:
    struct Stroke {
        QPainterPath Curve() const;

        QColor color;
        qreal width = 0;
        QPolygonF points;
    };

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void Paint(QImage& image, const Stroke& stroke) const;

    QColor brushColor{0x58, 0x40, 0x35};
    qreal brushSize = 36;

    std::vector<Stroke> strokes;
    bool painting = false;
    /// The first `driedStrokes`, which no longer change and need not be painted again.
    QImage dried;
    std::size_t driedStrokes = 0;
};

}  // namespace Tessal
