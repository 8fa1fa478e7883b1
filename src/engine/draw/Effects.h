#pragma once

#include <QImage>
#include <QVariantList>

/// What can be done to a picture's premultiplied pixels. Lengths are in pixels, and `frame` is the part of the image
/// that the picture covers.
namespace Tessal::Effects {

/// Multiplies it by colours that run from top to bottom.
void Shade(QImage& image, const QRectF& frame, const QVariantList& colors);
void RoundCorners(QImage& image, const QRectF& frame, QSizeF radius);
/// The image must have room for it around the frame.
void Outline(QImage& image, QSizeF width, const QColor& color);
/// A slanted band of light, which crosses from left to right as `position` goes from 0 to 1.
void Shine(QImage& image, const QRectF& frame, qreal position);
/// Keeps that fraction of a turn, clockwise from the top.
void KeepSector(QImage& image, const QRectF& frame, qreal fraction);

}  // namespace Tessal::Effects
