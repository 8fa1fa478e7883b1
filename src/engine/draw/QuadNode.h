#pragma once

#include <QSGNode>
#include <optional>
#include <vector>

#include "engine/draw/Raster.h"

class QSGImageNode;

namespace Tessal {

/// Part of a raster, and where it goes in an item.
struct Quad {
    RasterPtr raster;
    QRectF target;
    QRectF source;
};

/// Shows quads, back to front, with nothing but nodes that both of Qt's renderers can draw.
class QuadNode : public QSGOpacityNode {
public:
    /// `grid` is the screen pixels to a unit of an item that stands upright. A quad whose pixels match them is copied
    /// straight, which is sharper and faster than filtering it.
    void Show(QQuickWindow& window, const std::vector<Quad>& quads, std::optional<QSizeF> grid = std::nullopt);

private:
    struct Shown {
        QSGImageNode* node = nullptr;
        RasterPtr raster;
        std::shared_ptr<QSGTexture> texture;
    };

    void ShowAt(std::size_t index, QQuickWindow& window, const Quad& quad, bool straight);

    std::vector<Shown> shown;
};

/// The part of `quad` whose target is inside `area`.
Quad Cropped(const Quad& quad, const QRectF& area);

}  // namespace Tessal
