/*
 * Makes rasters and finds them again by key. Cached paints only when the cache has no match, and
 * makes a tinted raster from the untinted one, so a new tint needs no new SVG rendering while that
 * is cached. A Raster also knows which part of it is not transparent, and gives all its users one
 * texture. The loops over pixels count on 32 bits each, as Blank makes them.
 */
#include "engine/draw/Raster.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

#include "engine/assets/AssetCache.h"
#include "engine/assets/SvgFile.h"
#include "engine/time/FrameTrace.h"

namespace Tessal {
namespace {

int madeCount = 0;

const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

bool IsOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = Row(image, y);
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

/// With a transparent pixel around it where there is one, so that a turned edge stays smooth.
QRect UsedPart(const QImage& image) {
    QRect used;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = Row(image, y);
        int left = 0;
        int right = image.width();
        while (left < right && row[left] == 0) ++left;
        while (right > left && row[right - 1] == 0) --right;
        if (left < right) used |= QRect(left, y, right - left, 1);
    }
    // A wholly transparent image must stay empty, as growing it would leave QuadNode something to
    // show.
    return used.isEmpty() ? used : used.adjusted(-1, -1, 1, 1) & image.rect();
}

}  // namespace

// `used` is worked out from `pixels`, since `image` has been moved from by then; `pixels` must
// therefore be declared before it.
Raster::Raster(QImage image) : pixels(std::move(image)), used(UsedPart(pixels)) {
    ++madeCount;
    // The software renderer skips what lies behind a picture without an alpha channel.
    if (IsOpaque(pixels)) pixels.reinterpretAsFormat(QImage::Format_RGB32);
}

int Raster::MadeCount() {
    return madeCount;
}

std::shared_ptr<QSGTexture> Raster::Texture(QQuickWindow& window) {
    // Held only weakly here: once the last user lets go of the texture, the next call makes it
    // again from the pixels.
    std::shared_ptr<QSGTexture> shared = texture.lock();
    if (!shared) {
        shared.reset(window.createTextureFromImage(pixels, QQuickWindow::TextureCanUseAtlas));
        texture = shared;
    }
    return shared;
}

namespace Rasters {

QImage Blank(QSize size) {
    // An empty size becomes 1 by 1, so that a QPainter can be opened on it. New QImage memory is
    // not cleared, hence the fill.
    QImage image(size.expandedTo({1, 1}).boundedTo({MaxSide, MaxSide}), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

QSize Covering(QSizeF size) {
    const auto cover = [](qreal length) {
        // The slack keeps rounding noise from costing a pixel: 100.03 stays 100, while 100.2
        // becomes 101. Zero becomes 1.
        return static_cast<int>(std::clamp<qreal>(std::ceil(length - 0.05), 1, MaxSide));
    };
    return {cover(size.width()), cover(size.height())};
}

void Multiply(QImage& image, QRgb tint) {
    // Maps 0 to 255 onto 0 to 256, so that a shift by 8 can stand in for a division by 255 and a
    // full channel changes nothing. A tint of 128 becomes 129, and 200 * 129 >> 8 = 100. Even red
    // times 256 still fits in 32 bits.
    const auto factor = [](int channel) { return static_cast<QRgb>(channel + (channel >> 7)); };
    const QRgb red = factor(qRed(tint));
    const QRgb green = factor(qGreen(tint));
    const QRgb blue = factor(qBlue(tint));
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb* const end = pixel + image.sizeInBytes() / sizeof(QRgb); pixel != end; ++pixel) {
        const QRgb old = *pixel;
        *pixel = (old & 0xff000000) | ((old & 0xff0000) * red >> 8 & 0xff0000) |
                 ((old & 0xff00) * green >> 8 & 0xff00) | (old & 0xff) * blue >> 8;
    }
}

QLinearGradient Gradient(const QVariantList& colors, qreal top, qreal bottom) {
    QLinearGradient gradient(0, top, 0, bottom);
    // At least 1, so that a single colour does not divide by zero. Three colours land at 0, 0.5
    // and 1.
    const auto last = static_cast<qreal>(std::max<qsizetype>(colors.size() - 1, 1));
    for (int i = 0; i < colors.size(); ++i) gradient.setColorAt(i / last, colors[i].value<QColor>());
    return gradient;
}

RasterPtr Cached(const QString& key, QRgb tint, const std::function<QImage()>& paint) {
    // The tint's alpha is ignored, and white counts as no tint. Red adds "*ff0000" to the key.
    const bool tinted = (tint & RGB_MASK) != RGB_MASK;
    const QString fullKey = tinted ? key + '*' + QString::number(tint & RGB_MASK, 16) : key;
    RasterPtr raster = AssetCache::Find<Raster>(fullKey);
    if (raster) return raster;

    if (tinted) {
        // The inner call is untinted and so goes no deeper. This copy detaches when Multiply
        // writes to it, which leaves the cached raster as it was.
        QImage image = Cached(key, RGB_MASK, paint)->Pixels();
        const FrameTrace::Stopwatch tracing;
        Multiply(image, tint);
        raster = std::make_shared<Raster>(std::move(image));
        AssetCache::Share(fullKey, raster);
        if (FrameTrace::IsOn()) {
            FrameTrace::Note(QString("tinted %1 %2 ms").arg(key).arg(tracing.Ms(), 0, 'f', 1).toStdString());
        }
    } else {
        const FrameTrace::Stopwatch tracing;
        raster = std::make_shared<Raster>(paint());
        AssetCache::Keep(fullKey, raster, static_cast<std::size_t>(raster->Pixels().sizeInBytes()));
        if (FrameTrace::IsOn()) {
            FrameTrace::Note(QString("raster %1 %2 ms").arg(key).arg(tracing.Ms(), 0, 'f', 1).toStdString());
        }
    }
    return raster;
}

RasterPtr OfPicture(SvgFile& file, QSize size, bool mirror, QRgb tint) {
    // A negative width marks the mirrored raster, such as "@-40x30", and keeps it apart from the
    // plain one.
    const QString key = file.Path() + QString::asprintf("@%dx%d", mirror ? -size.width() : size.width(), size.height());
    return Cached(key, tint, [&] {
        QImage image = Blank(size);
        QPainter painter(&image);
        // Sends x to width - x, which puts the flipped picture back inside the image.
        if (mirror) painter.setTransform(QTransform(-1, 0, 0, 1, image.width(), 0));
        file.Paint(painter, image.rect());
        painter.end();
        return image;
    });
}

}  // namespace Rasters
}  // namespace Tessal
