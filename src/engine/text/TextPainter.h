#pragma once

#include <QColor>
#include <QStringList>
#include <vector>

#include "engine/draw/QuadNode.h"
#include "engine/text/TextBlock.h"

namespace Tessal {

/// Turns placed letters into pixels.
struct TextPainter {
    /// The letters as one quad, in the label's units.
    Quad Paint(const std::vector<const PlacedLetter*>& letters) const;

    /// Units of the label to a unit of the letters.
    qreal scale = 1;
    /// Pixels to a unit of the label.
    QSizeF density;
    QColor color;
    QVariantList gradient;
    qreal outline = 0;
    QColor outlineColor;
    QStringList sprites;
};

/// How far a letter's <wave>, <shake>, <wiggle> and <bounce> have moved it at that time, in ems.
QPointF MotionOf(const PlacedLetter& letter, double seconds);

}  // namespace Tessal
