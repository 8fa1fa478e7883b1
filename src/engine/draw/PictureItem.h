#pragma once

#include <QColor>
#include <memory>
#include <vector>

#include "engine/draw/DrawnItem.h"
#include "engine/draw/QuadNode.h"

namespace Tessal {

/// `Picture` in a template.
class PictureItem : public DrawnItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(Mode mode MEMBER mode NOTIFY modeChanged)
    Q_PROPERTY(qreal slice MEMBER slice NOTIFY sliceChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY mirrorChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY radiusChanged)
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY fillChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY fillModeChanged)
    Q_PROPERTY(QVariantList gradient MEMBER gradient NOTIFY gradientChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY outlineChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(qreal shine MEMBER shine NOTIFY shineChanged)
    /// A colour laid under the picture in its raster: where it is opaque, nothing behind the picture is drawn.
    Q_PROPERTY(QColor backing MEMBER backing NOTIFY backingChanged)

public:
    enum Mode { Fit, Stretch, Cover, Tile };
    Q_ENUM(Mode)
    enum FillMode { Horizontal, Vertical, Radial };
    Q_ENUM(FillMode)

    explicit PictureItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void modeChanged();
    void sliceChanged();
    void mirrorChanged();
    void radiusChanged();
    void fillChanged();
    void fillModeChanged();
    void gradientChanged();
    void outlineChanged();
    void outlineColorChanged();
    void shineChanged();
    void backingChanged();

private:
    QRectF DrawnArea() override;
    QSizeF Magnification() override;
    QSGNode* Draw(QSGNode* node) override;
    void OnHidden() override { plain.reset(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

    void Load();
    /// The part of the item that the picture covers.
    QRectF Frame();
    /// Lays the raster over the frame as the mode says. `pixel` is the size of one of its pixels, in the item's units.
    std::vector<Quad> Arrange(const RasterPtr& raster, QSizeF pixel);
    bool HasEffects() const;
    /// The quads as one, with the effects on it.
    Quad Compose(const std::vector<Quad>& quads, QSizeF pixel);
    void CropToFill(std::vector<Quad>& quads);

    QString source;
    QColor color = Qt::white;
    Mode mode = Fit;
    qreal slice = 0;
    bool mirror = false;
    qreal radius = 0;
    qreal fill = 1;
    FillMode fillMode = Horizontal;
    QVariantList gradient;
    qreal outline = 0;
    QColor outlineColor{0x3b, 0x2a, 0x22};
    qreal shine = 0;
    QColor backing{Qt::transparent};

    std::shared_ptr<SvgFile> file;
    RasterPtr plain;
};

}  // namespace Tessal
