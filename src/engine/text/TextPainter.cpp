/*
 * Draws a group of placed letters into one raster, and works out how far moving styles shift a
 * letter. Paint sizes the image from the letters' joint bounds, strokes the outlines, then adds
 * fills, emoji and pictures, and returns the image with its rectangle in the label's units.
 * MotionOf takes no part in that: it depends on nothing but the letter and the time.
 */
#include "engine/text/TextPainter.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "engine/assets/SvgFile.h"
#include "engine/time/FrameTrace.h"

namespace Tessal {
namespace {

constexpr qreal CapitalHeight = 0.7 * Fonts::Em;

/// From -1 to 1, and the same for the same arguments. The game's Random is not spent on looks.
qreal Noise(int letter, double step) {
    // The remainder keeps the sine's argument small, and makes the values repeat after 1000 steps.
    // A fraction of 0.25 becomes -0.5.
    const double value = std::sin(letter * 12.9898 + std::fmod(step, 1000) * 78.233) * 43758.5453;
    return (value - std::floor(value)) * 2 - 1;
}

void PaintSprite(QPainter& painter, const QString& name, const QRectF& cell) {
    const auto file = name.isEmpty() ? nullptr : SvgFile::OpenOrReport(PicturePath(name.toStdString()));
    if (!file) return;
    QRectF target(QPointF(), file->Size().scaled(cell.size() * 0.95, Qt::KeepAspectRatio));
    target.moveCenter(cell.center());
    // The picture is rasterised at its final size in pixels and drawn without a transform, so that
    // it is not scaled a second time.
    const QRect pixels = painter.transform().mapRect(target).toRect();
    // An icon is white, and takes the colour of the text around it.
    const QRgb tint = name.startsWith(u"icon:") ? painter.pen().color().rgb() : RGB_MASK;

    painter.save();
    painter.resetTransform();
    painter.drawImage(pixels.topLeft(), Rasters::OfPicture(*file, pixels.size(), false, tint)->Pixels());
    painter.restore();
}

}  // namespace

Quad TextPainter::Paint(const std::vector<const PlacedLetter*>& letters) const {
    const FrameTrace::Stopwatch tracing;
    // The painter works in the letters' units and `outline` is in the label's: 3 at a scale of 1.5
    // becomes 2.
    const qreal edge = outline / scale;
    QRectF bounds;
    for (const PlacedLetter* letter : letters) {
        // Pictures and emoji have no shape to measure, so their cell stands in for it.
        bounds |= letter->shape.isEmpty() ? letter->cell : letter->shape.controlPointRect();
    }
    const QTransform toPixels = QTransform::fromScale(scale * density.width(), scale * density.height());
    // Rounding outwards and two more pixels leave room for softened edges.
    const QRect area =
        toPixels.mapRect(bounds.adjusted(-edge, -edge, edge, edge)).toAlignedRect().adjusted(-2, -2, 2, 2);

    QImage image = Rasters::Blank(area.size());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(toPixels * QTransform::fromTranslate(-area.x(), -area.y()));
    if (edge > 0) {
        // Half of the stroke falls inside the shape, where the fill covers it, so the pen is twice
        // as wide as the edge. All outlines come before the first fill, or one letter's outline
        // would cover its neighbour.
        const QPen pen(outlineColor, 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const PlacedLetter* letter : letters) painter.strokePath(letter->shape, pen);
    }
    for (const PlacedLetter* letter : letters) {
        const QColor own = letter->style.color ? QColor::fromRgba(*letter->style.color) : color;
        const qreal baseline = letter->cell.top() + TextBlock::Baseline;
        const bool shaded = !letter->style.color && !gradient.isEmpty();
        painter.fillPath(letter->shape,
                         shaded ? QBrush(Rasters::Gradient(gradient, baseline - CapitalHeight, baseline)) : own);
        // The pen colours the emoji run, and PaintSprite reads it to tint icons, so it is set
        // before both.
        painter.setPen(own);
        for (const QGlyphRun& run : letter->colorGlyphs) painter.drawGlyphRun({}, run);
        if (letter->style.sprite) PaintSprite(painter, sprites.value(*letter->style.sprite), letter->cell);
    }
    // The painter must let go of the image before it is moved into the raster.
    painter.end();

    const QRect all = image.rect();
    if (FrameTrace::IsOn()) {
        FrameTrace::Note(QString("text of %1 letters %2x%3 %4 ms")
                             .arg(letters.size())
                             .arg(all.width())
                             .arg(all.height())
                             .arg(tracing.Ms(), 0, 'f', 1)
                             .toStdString());
    }
    const QTransform toUnits = QTransform::fromScale(1 / density.width(), 1 / density.height());
    return {std::make_shared<Raster>(std::move(image)), toUnits.mapRect(QRectF(all.translated(area.topLeft()))), all};
}

QPointF MotionOf(const PlacedLetter& letter, double seconds) {
    const int place = letter.index;
    QPointF motion;
    if (letter.style.wave) motion.ry() += 0.11 * std::sin(seconds * 6 - place * 0.6);
    if (letter.style.shake) {
        // The step changes 24 times a second, so the letter jumps rather than glides. The half
        // step below gives y a noise of its own.
        const double step = std::floor(seconds * 24);
        motion += 0.045 * QPointF(Noise(place, step), Noise(place, step + 0.5));
    }
    if (letter.style.wiggle) {
        const qreal direction = Noise(place, 0) * std::numbers::pi;
        motion += 0.07 * std::sin(seconds * 9 + place * 2.1) * QPointF(std::cos(direction), std::sin(direction));
    }
    // The lower half of the wave is cut off, so the letter rests between jumps. Negative y is up.
    if (letter.style.bounce) motion.ry() -= 0.2 * std::max(0.0, std::sin(seconds * 6 - place * 0.45));
    return motion;
}

}  // namespace Tessal
