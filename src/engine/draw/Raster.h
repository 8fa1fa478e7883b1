#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QVariantList>
#include <functional>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace Tessal {

class SvgFile;

/// Finished pixels, and the texture that shows them.
class Raster {
public:
    /// Takes premultiplied pixels.
    explicit Raster(QImage pixels);

    /// How many have been made since the start.
    static int MadeCount();

    const QImage& Pixels() const { return pixels; }
    /// Outside this, everything is transparent.
    const QRect& Used() const { return used; }
    /// It is shared by the nodes that show it, and goes with the last of them.
    std::shared_ptr<QSGTexture> Texture(QQuickWindow& window);

private:
    QImage pixels;
    QRect used;
    std::weak_ptr<QSGTexture> texture;
};

using RasterPtr = std::shared_ptr<Raster>;

namespace Rasters {

/// The longest side that every graphics card takes.
inline constexpr int MaxSide = 8192;

/// Transparent, and at least one pixel each way.
QImage Blank(QSize size);
/// Whole pixels that cover `size`.
QSize Covering(QSizeF size);
void Multiply(QImage& image, QRgb tint);
/// From a template's list of colours, evenly spread from `top` to `bottom`.
QLinearGradient Gradient(const QVariantList& colors, qreal top, qreal bottom);

/// What `paint` gives, multiplied by `tint`. The cache keeps the plain one under `key`, and shares the tinted one.
RasterPtr Cached(const QString& key, QRgb tint, const std::function<QImage()>& paint);
RasterPtr OfPicture(SvgFile& file, QSize size, bool mirror = false, QRgb tint = 0xffffffff);

}  // namespace Rasters
}  // namespace Tessal
