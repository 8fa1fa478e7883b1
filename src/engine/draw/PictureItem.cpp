/*
 * Draws an SVG picture from rasters. Load opens the file; Draw then chooses a raster size from the
 * density, gets the raster, lays it out as quads and hands them to a QuadNode. With effects or too
 * many tiles, the quads are first composed into a single raster. Targets are in the item's units
 * and sources in raster pixels, with `pixel` converting between the two. Draw and Magnification
 * count on a loaded file, and DrawnArea is empty without one.
 */
#include "engine/draw/PictureItem.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/AssetCache.h"
#include "engine/assets/SvgFile.h"
#include "engine/draw/Effects.h"
#include "engine/scene/Items.h"
#include "engine/time/FrameTrace.h"

namespace Tessal {
namespace {

/// More tiles than this are drawn faster as one raster.
constexpr std::size_t MaxQuads = 16;
/// A picture that would need more is stretched.
constexpr qreal MaxPixels = 12e6;

QSizeF Times(QSizeF a, QSizeF b) {
    return {a.width() * b.width(), a.height() * b.height()};
}

QSizeF Over(QSizeF a, QSizeF b) {
    return {a.width() / b.width(), a.height() / b.height()};
}

// One factor for both sides keeps the proportions: 6000 by 4000 is 24e6 pixels, so sqrt(12e6 /
// 24e6) = 0.707 brings it to about 4243 by 2828, if MaxSide does not ask for less.
QSizeF WithinLimits(QSizeF size) {
    return size * std::min({1.0, std::sqrt(MaxPixels / (size.width() * size.height())),
                            Rasters::MaxSide / std::max(size.width(), size.height())});
}

/// The borders keep their size, and what is between them stretches.
std::vector<Quad> Sliced(const RasterPtr& raster, const QRectF& area, QSizeF border, QSizeF pixel) {
    const auto cuts = [](qreal length, qreal edge) { return std::array{0.0, edge, length - edge, length}; };
    const QSize size = raster->Pixels().size();
    // Leaves at least a pixel between the borders to stretch: in a raster 20 wide they get at most
    // (20 - 1) / 2 = 9 each, which leaves 2.
    const int borderX = std::min(qRound(border.width()), (size.width() - 1) / 2);
    const int borderY = std::min(qRound(border.height()), (size.height() - 1) / 2);
    const auto fromX = cuts(size.width(), borderX);
    const auto fromY = cuts(size.height(), borderY);
    // In an area too narrow for both borders, each gets half and the middle has no width. QuadNode
    // skips such empty quads.
    const auto toX = cuts(area.width(), std::min(borderX * pixel.width(), area.width() / 2));
    const auto toY = cuts(area.height(), std::min(borderY * pixel.height(), area.height() / 2));

    std::vector<Quad> quads;
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            quads.push_back({raster, QRectF(QPointF(toX[x], toY[y]), QPointF(toX[x + 1], toY[y + 1])),
                             QRectF(QPointF(fromX[x], fromY[y]), QPointF(fromX[x + 1], fromY[y + 1]))});
        }
    }
    return quads;
}

// The last tile of a row or column is cut off at the area: 250 units with tiles of 100 take three,
// the last 50 wide. The tile's target needs a size above zero, or the loops would not advance.
std::vector<Quad> Tiled(const Quad& tile, const QRectF& area) {
    std::vector<Quad> quads;
    for (qreal y = 0; y < area.height(); y += tile.target.height()) {
        for (qreal x = 0; x < area.width(); x += tile.target.width()) {
            quads.push_back(Cropped({tile.raster, tile.target.translated(x, y), tile.source}, area));
        }
    }
    return quads;
}

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : DrawnItem(parent) {
    using Self = PictureItem;
    connect(this, &Self::sourceChanged, this, &Self::Load);
    // These need no loading: the next drawing reads their new values.
    for (const auto changed :
         {&Self::colorChanged, &Self::modeChanged, &Self::sliceChanged, &Self::mirrorChanged, &Self::radiusChanged,
          &Self::fillChanged, &Self::fillModeChanged, &Self::gradientChanged, &Self::outlineChanged,
          &Self::outlineColorChanged, &Self::shineChanged, &Self::backingChanged}) {
        connect(this, changed, this, &Self::update);
    }
}

void PictureItem::Load() {
    // When `file` ends up null, as it does for an empty source, the implicit size becomes 0 by 0
    // and DrawnArea is empty.
    file = source.isEmpty() ? nullptr : SvgFile::OpenOrReport(PicturePath(source.toStdString()));
    const QSizeF natural = file ? file->Size() : QSizeF(0, 0);
    setImplicitSize(natural.width(), natural.height());
    ForgetDensity();
    update();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    DrawnItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSizeF PictureItem::Magnification() {
    // A picture of 100 by 50 in an item of 300 by 100 has a stretch of 3 by 2: Stretch uses both,
    // Fit takes 2, Cover takes 3, and Tile stays at 1.
    const QSizeF stretch = Over(size(), file->Size());
    qreal even = 1;
    if (slice > 0) {
        // Borders keep their natural size until two of them no longer fit the shorter side: a
        // slice of 20 in an item 30 high gives 30 / 40 = 0.75.
        even = std::min(1.0, std::min(width(), height()) / (2 * slice));
    } else if (mode == Stretch) {
        return stretch;
    } else if (mode == Fit) {
        even = std::min(stretch.width(), stretch.height());
    } else if (mode == Cover) {
        even = std::max(stretch.width(), stretch.height());
    }
    return {even, even};
}

QRectF PictureItem::Frame() {
    // Slicing goes before the mode, here as in Magnification and Arrange. Of the modes, only Fit
    // can leave part of the item bare.
    if (mode != Fit || slice > 0) return boundingRect();
    QRectF frame(QPointF(), Times(file->Size(), Magnification()));
    frame.moveCenter(boundingRect().center());
    return frame;
}

QRectF PictureItem::DrawnArea() {
    if (!file || size().isEmpty()) return {};
    return Frame().adjusted(-outline, -outline, outline, outline);
}

std::vector<Quad> PictureItem::Arrange(const RasterPtr& raster, QSizeF pixel) {
    const QRectF frame = Frame();
    const QRect all = raster->Pixels().rect();
    // On the screen's own grid it grows to whole pixels, so that it needs no filtering and leaves no gap.
    const auto snapped = [&](QSizeF size) {
        // With a pixel of 0.5 units, 10.2 units are 20.4 pixels, which become 21 and so 10.5
        // units.
        return Grid() ? Times(Rasters::Covering(Over(size, pixel)), pixel) : size;
    };

    if (slice > 0) {
        return Sliced(raster, {QPointF(), snapped(frame.size())}, Over(Magnification() * slice, pixel), pixel);
    }
    if (mode == Tile) return Tiled({raster, {QPointF(), snapped(file->Size())}, all}, frame);

    const QRectF target(frame.topLeft(), snapped(frame.size()));
    if (mode != Cover) return {{raster, target, all}};
    // Shows the middle of a raster that is larger than the frame: 300 by 150 pixels seen through
    // 300 by 100 start at (0, 25). The bound keeps a target that was rounded up from reading past
    // the raster, and the floor keeps the source on whole pixels, as a straight copy needs.
    const QSizeF seen = Over(target.size(), pixel).boundedTo(all.size());
    const QSizeF margin = (QSizeF(all.size()) - seen) / 2;
    return {{raster, target, {QPointF(std::floor(margin.width()), std::floor(margin.height())), seen}}};
}

bool PictureItem::HasEffects() const {
    // A shine of 0 or 1 has its band outside the frame, so it counts as no effect and needs no
    // composing.
    return backing.alpha() > 0 || radius > 0 || outline > 0 || !gradient.isEmpty() || (shine > 0 && shine < 1) ||
           (fillMode == Radial && fill < 1);
}

Quad PictureItem::Compose(const std::vector<Quad>& quads, QSizeF pixel) {
    const QRectF frame = Frame();
    const QSizeF outlinePixels = Over({outline, outline}, pixel);
    // The outline rounded up, and one pixel more for its soft edge: 2.5 pixels give a margin of 4
    // on each side. Being whole, it keeps the picture on the pixel grid.
    const QPoint margin =
        outline > 0 ? QPoint(qCeil(outlinePixels.width()) + 1, qCeil(outlinePixels.height()) + 1) : QPoint();
    const QRect inner(margin, Rasters::Covering(Over(frame.size(), pixel)));
    const QColor edge = ToQt(FromQt(outlineColor) * AmbientLightAt(*this));
    const qreal sector = fillMode == Radial ? std::clamp(fill, 0.0, 1.0) : 1;

    // Whatever alters the composed pixels must show in this key, or a raster composed with other
    // values would be found. The image's cacheKey stands for source, mirroring and tint, which are
    // already in the plain raster. A new effect has to add its values here.
    QString key = QString::asprintf("%llx %dx%d %d %g %g %g %x %g %g %x", quads.front().raster->Pixels().cacheKey(),
                                    inner.width(), inner.height(), mode, slice, radius / pixel.width(),
                                    outlinePixels.width(), edge.rgba(), shine, sector, backing.rgba());
    for (const QVariant& stop : gradient) key += stop.value<QColor>().name(QColor::HexArgb);

    RasterPtr raster = AssetCache::Find<Raster>(key);
    if (!raster) {
        const FrameTrace::Stopwatch tracing;
        QImage image = Rasters::Blank(inner.size() + QSize(margin.x(), margin.y()) * 2);
        QPainter painter(&image);
        // Goes in first, so that the effects below treat it as part of the picture and round its
        // corners too.
        if (backing.alpha() > 0) painter.fillRect(QRect(margin, inner.size()), backing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Quad& quad : quads) {
            const QPointF corner = quad.target.topLeft() - frame.topLeft();
            const QRectF target(margin + QPointF(corner.x() / pixel.width(), corner.y() / pixel.height()),
                                Over(quad.target.size(), pixel));
            // A border of no width has an empty source, which QPainter would take to mean the rest
            // of the image.
            if (!quad.source.isEmpty()) painter.drawImage(target, quad.raster->Pixels(), quad.source);
        }
        painter.end();

        // The order matters. Corners are cut before the outline, so that it follows them; shading
        // and shine also come before it and leave its colour alone; the sector comes last and cuts
        // the outline as well.
        if (!gradient.isEmpty()) Effects::Shade(image, inner, gradient);
        if (radius > 0) Effects::RoundCorners(image, inner, Over({radius, radius}, pixel));
        if (shine > 0 && shine < 1) Effects::Shine(image, inner, shine);
        if (outline > 0) Effects::Outline(image, outlinePixels, edge);
        if (sector < 1) Effects::KeepSector(image, inner, sector);
        raster = std::make_shared<Raster>(std::move(image));
        AssetCache::Share(key, raster);
        if (FrameTrace::IsOn()) {
            FrameTrace::Note(QString("composed %1 %2x%3 %4 ms")
                                 .arg(source)
                                 .arg(raster->Pixels().width())
                                 .arg(raster->Pixels().height())
                                 .arg(tracing.Ms(), 0, 'f', 1)
                                 .toStdString());
        }
    }
    const QRect all = raster->Pixels().rect();
    // Moves back by the margin, so that the picture lies on the frame and the outline around it.
    const QPointF corner = frame.topLeft() - QPointF(margin.x() * pixel.width(), margin.y() * pixel.height());
    return {raster, {corner, Times(all.size(), pixel)}, all};
}

void PictureItem::CropToFill(std::vector<Quad>& quads) {
    // A radial fill has already been cut by Compose.
    if (fill >= 1 || fillMode == Radial) return;
    const qreal shown = std::max(fill, 0.0);
    QRectF area = DrawnArea();
    // Vertical fills from the bottom up, and a mirrored picture from right to left. For an area
    // 200 wide from 0, a fill of 0.25 shows 0 to 50, or 150 to 200 when mirrored. The area
    // includes the outline.
    if (fillMode == Vertical) {
        area.setTop(area.bottom() - area.height() * shown);
    } else if (mirror) {
        area.setLeft(area.right() - area.width() * shown);
    } else {
        area.setWidth(area.width() * shown);
    }
    for (Quad& quad : quads) quad = Cropped(quad, area);
}

QSGNode* PictureItem::Draw(QSGNode* node) {
    const QColor tint = ToQt(FromQt(color) * AmbientLightAt(*this));
    const QSizeF pixels = WithinLimits(Times(file->Size(), Density()));
    // Uses the size before it is rounded up to whole pixels: a file 100 wide at density 3 has 300
    // pixels, and magnified 1.5 times it covers 150 units, so a pixel is 0.5 units.
    const QSizeF pixel = Over(Times(file->Size(), Magnification()), pixels);

    const RasterPtr raster = Rasters::OfPicture(*file, Rasters::Covering(pixels), mirror, tint.rgb());
    std::vector<Quad> quads = Arrange(raster, pixel);
    // Slicing makes 9 quads, which is within the limit, so in practice the count matters for
    // tiles.
    if (HasEffects() || quads.size() > MaxQuads) quads = {Compose(quads, pixel)};
    CropToFill(quads);

    auto* quadNode = node ? static_cast<QuadNode*>(node) : new QuadNode;
    // Alpha goes on the node and not into the raster, so a fade needs no new raster.
    quadNode->setOpacity(tint.alphaF());
    quadNode->Show(*window(), quads, Grid());
    // While this is held, the cache can find what was composed from it.
    plain = raster;
    return quadNode;
}

}  // namespace Tessal
