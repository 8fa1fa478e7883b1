/*
 * Edits a picture's raster in place, with QPainter's composition modes or, for shading, by
 * multiplying the pixels directly. The two effects that cut the picture down share a helper, which
 * erases what lies outside a path. No state is kept between calls, so the caller's order decides
 * the result: what is applied before the outline ends up inside it.
 */
#include "engine/draw/Effects.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/Raster.h"

namespace Tessal::Effects {
namespace {

void Paint(QImage& image, QPainter::CompositionMode mode, const QBrush& brush) {
    QPainter painter(&image);
    painter.setCompositionMode(mode);
    painter.fillRect(image.rect(), brush);
}

// The path holds a rectangle and the shape. Under QPainterPath's default odd-even rule, what is
// inside both is not filled, so only the outside is erased. The rectangle reaches a pixel past the
// image, to keep its own smoothed edge off it.
void KeepInside(QImage& image, const QPainterPath& shape) {
    QPainterPath outside;
    outside.addRect(image.rect().adjusted(-1, -1, 1, 1));
    outside.addPath(shape);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

}  // namespace

void Shade(QImage& image, const QRectF& frame, const QVariantList& colors) {
    // One column is enough, as the colour changes only downwards. Multiplying alpha along with the
    // premultiplied colours keeps them in step: 200 under a shade of 128 gives 200 * 128 / 255 =
    // 100.
    QImage column = Rasters::Blank({1, image.height()});
    Paint(column, QPainter::CompositionMode_Source, Rasters::Gradient(colors, frame.top(), frame.bottom()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb shade = *reinterpret_cast<const QRgb*>(column.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [shade](QRgb pixel) {
            return qRgba(qRed(pixel) * qRed(shade) / 255, qGreen(pixel) * qGreen(shade) / 255,
                         qBlue(pixel) * qBlue(shade) / 255, qAlpha(pixel) * qAlpha(shade) / 255);
        });
    }
}

void RoundCorners(QImage& image, const QRectF& frame, QSizeF radius) {
    // One factor shrinks both radii until the corners at most meet: in a frame of 100 by 40, a
    // radius of 30 by 30 gets min(1, 50/30, 20/30) = 2/3, so 20 by 20.
    radius *= std::min({1.0, frame.width() / 2 / radius.width(), frame.height() / 2 / radius.height()});
    QPainterPath shape;
    shape.addRoundedRect(frame, radius.width(), radius.height());
    KeepInside(image, shape);
}

void Outline(QImage& image, QSizeF width, const QColor& color) {
    QImage outlined = Rasters::Blank(image.size());
    QPainter painter(&outlined);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A transform that is more than a translation is what makes QPainter place an image between pixels.
    painter.scale(1.00001, 1.00001);
    // Four stamps to a pixel of width: 5 pixels give 20 stamps, 18 degrees apart. From 8 pixels on
    // it stays at 32.
    const int stamps = std::clamp(static_cast<int>(width.width() * 4), 12, 32);
    for (int i = 0; i < stamps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / stamps;
        painter.drawImage(QPointF(std::cos(angle) * width.width(), std::sin(angle) * width.height()), image);
    }
    // The tiny scale was for the stamps only; the image itself must land on whole pixels to stay
    // sharp.
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(outlined.rect(), color);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(outlined);
}

void Shine(QImage& image, const QRectF& frame, qreal position) {
    const QPointF direction(0.92, 0.39);
    const qreal span = frame.width() * direction.x() + frame.height() * direction.y();
    const qreal band = span * 0.35;
    // At 0 the band ends at the top left corner, and at 1 it starts at the bottom right one, so at
    // both ends it is out of the frame.
    const QPointF front = frame.topLeft() + direction * (position * (span + band));
    QLinearGradient light(front - direction * band, front);
    light.setStops({{0, QColor(255, 255, 255, 0)}, {0.5, QColor(255, 255, 255, 190)}, {1, QColor(255, 255, 255, 0)}});
    Paint(image, QPainter::CompositionMode_SourceAtop, light);
}

void KeepSector(QImage& image, const QRectF& frame, qreal fraction) {
    // Width plus height is more than the diagonal, so the arc lies beyond the corners and only the
    // two straight edges cut.
    const qreal reach = image.width() + image.height();
    QPainterPath sector(frame.center());
    sector.arcTo(QRectF(frame.center(), frame.center()).adjusted(-reach, -reach, reach, reach), 90, -360 * fraction);
    sector.closeSubpath();
    KeepInside(image, sector);
}

}  // namespace Tessal::Effects
