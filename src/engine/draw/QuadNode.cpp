/*
 * Shows a list of quads with one child image node for each that is visible, reusing nodes by their
 * place in the list. Show trims each quad to the used part of its raster and skips empty ones, and
 * ShowAt sets only what differs from the last time. Each entry holds its texture for as long as
 * its node may draw it.
 */
#include "engine/draw/QuadNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace Tessal {
namespace {

/// In pixels. It keeps a quad off the exact half pixel, where rounding would double some columns and drop others.
constexpr qreal Nudge = 1.0 / 16;

/// The part of `to` that `part` is of `from`.
QRectF Corresponding(const QRectF& part, const QRectF& from, const QRectF& to) {
    // `from` must have a size; both callers make sure of it by first testing an intersection with
    // it.
    const qreal x = to.width() / from.width();
    const qreal y = to.height() / from.height();
    return {to.x() + (part.x() - from.x()) * x, to.y() + (part.y() - from.y()) * y, part.width() * x,
            part.height() * y};
}

// True if the quad has as many source pixels as screen pixels, to within 1/16: 50 units on a grid
// of 2 match a source 100 wide.
bool Matches(const Quad& quad, QSizeF grid) {
    return std::abs(quad.target.width() * grid.width() - quad.source.width()) < Nudge &&
           std::abs(quad.target.height() * grid.height() - quad.source.height()) < Nudge;
}

}  // namespace

Quad Cropped(const Quad& quad, const QRectF& area) {
    const QRectF target = quad.target & area;
    if (target.isEmpty()) return {quad.raster, {}, {}};
    return {quad.raster, target, Corresponding(target, quad.target, quad.source)};
}

void QuadNode::Show(QQuickWindow& window, const std::vector<Quad>& quads, std::optional<QSizeF> grid) {
    std::size_t count = 0;
    for (const Quad& quad : quads) {
        const QRectF source = quad.source & quad.raster->Used();
        if (source.isEmpty() || quad.target.isEmpty()) continue;
        QRectF target = Corresponding(source, quad.source, quad.target);
        if (grid) target.translate(-Nudge / grid->width(), -Nudge / grid->height());
        ShowAt(count++, window, {quad.raster, target, source}, grid && Matches(quad, *grid));
    }
    // A QSGNode takes itself out of its parent when deleted.
    for (; shown.size() > count; shown.pop_back()) delete shown.back().node;
}

void QuadNode::ShowAt(std::size_t index, QQuickWindow& window, const Quad& quad, bool straight) {
    const bool isNew = index == shown.size();
    if (isNew) shown.push_back({.node = window.createImageNode()});
    Shown& place = shown[index];
    QSGImageNode& node = *place.node;

    if (place.raster != quad.raster) {
        std::shared_ptr<QSGTexture> texture = quad.raster->Texture(window);
        node.setTexture(texture.get());
        // This may free the old texture, so the node must have been given the new one before.
        place.texture = std::move(texture);
        place.raster = quad.raster;
    }
    // The software renderer repaints a node whenever it is set, even to what it was.
    if (node.rect() != quad.target || node.sourceRect() != quad.source) {
        node.setSourceRect(quad.source);
        node.setRect(quad.target);
    }
    const auto filtering = straight ? QSGTexture::Nearest : QSGTexture::Linear;
    if (node.filtering() != filtering) node.setFiltering(filtering);
    if (isNew) appendChildNode(&node);
}

}  // namespace Tessal
