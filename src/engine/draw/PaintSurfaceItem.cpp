/*
 * Collects strokes from presses and moves, and shows them through a QuadNode as one raster with
 * the item's size on the screen. Input only changes the strokes and calls update(); the painting
 * waits for updatePaintNode. Moves reach only the last stroke, so the earlier ones are painted
 * once into `dried`, and the last goes on a copy of it each time. When the pixel size changes, all
 * strokes are painted again from their points.
 */
#include "engine/draw/PaintSurfaceItem.h"

#include <QPainter>

#include "engine/draw/DrawnItem.h"
#include "engine/draw/QuadNode.h"

namespace Tessal {

PaintSurfaceItem::PaintSurfaceItem(QQuickItem* parent) : PointerTarget(parent) {
    setFlag(ItemHasContents);
}

void PaintSurfaceItem::Clear() {
    strokes.clear();
    painting = false;
    // No size to draw at matches an empty image, so the next drawing makes a blank one and counts
    // the dried strokes from 0 again.
    dried = {};
    update();
}

void PaintSurfaceItem::OnPress(Vec2 position) {
    strokes.push_back({brushColor, brushSize, {FromScreen(position)}});
    painting = true;
    update();
}

void PaintSurfaceItem::OnMove(Vec2 position) {
    if (!painting) return;
    strokes.back().points.append(FromScreen(position));
    update();
}

void PaintSurfaceItem::OnRelease(Vec2 position, bool tapped) {
    if (tapped) OnMove(position);
    painting = false;
}

void PaintSurfaceItem::geometryChange(const QRectF& now, const QRectF& before) {
    PointerTarget::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QPainterPath PaintSurfaceItem::Stroke::Curve() const {
    // The hair of an offset gives a tap a length, and so a round dot.
    QPainterPath curve(points.front() - QPointF(0.01, 0));
    // Inner points only pull the curve, which passes through the middles between them and so has
    // no corners there. With points A, B, C and D it bends by B to the middle of BC, by C to the
    // middle of CD, then runs straight to D.
    for (qsizetype i = 1; i + 1 < points.size(); ++i) curve.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    curve.lineTo(points.back());
    return curve;
}

void PaintSurfaceItem::Paint(QImage& image, const Stroke& stroke) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / width(), image.height() / height());
    painter.strokePath(stroke.Curve(), QPen(stroke.color, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QSGNode* PaintSurfaceItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (strokes.empty() || size().isEmpty()) {
        delete node;
        return nullptr;
    }
    const QSizeF scale = ScreenScaleOf(*this);
    const QSize pixels = Rasters::Covering({width() * scale.width(), height() * scale.height()});
    if (dried.size() != pixels) {
        dried = Rasters::Blank(pixels);
        driedStrokes = 0;
    }
    for (; driedStrokes + 1 < strokes.size(); ++driedStrokes) Paint(dried, strokes[driedStrokes]);
    // The copy shares its pixels until Paint writes to it, so `dried` stays without the unfinished
    // stroke.
    QImage image = dried;
    Paint(image, strokes.back());

    auto* quadNode = node ? static_cast<QuadNode*>(node) : new QuadNode;
    quadNode->Show(*window(), {{std::make_shared<Raster>(std::move(image)), boundingRect(), dried.rect()}});
    return quadNode;
}

}  // namespace Tessal
