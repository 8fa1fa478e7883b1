#pragma once

#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace Tessal {

/// A letter in its place. Lengths are those of text at the size Fonts::Em.
struct PlacedLetter {
    /// Its place among the text's letters.
    int index = 0;
    TextStyle style;
    /// As wide as it advances, and as tall as its line.
    QRectF cell;
    QPainterPath shape;
    /// Emoji, which are pictures and have no shape.
    QList<QGlyphRun> colorGlyphs;
};

/// A text that is shaped once, and can then be broken into lines at any width. Lengths are those of text at the size
/// Fonts::Em.
class TextBlock {
public:
    static constexpr qreal Unbounded = 1e6;
    /// Every line is this tall, whichever fonts it uses.
    static constexpr qreal LineHeight = 1.25 * Fonts::Em;
    static constexpr qreal Baseline = 0.975 * Fonts::Em;

    TextBlock(RichText text, const QString& fontName, bool bold, qreal lineSpacing);

    /// With no line broken but where the text says so.
    QSizeF NaturalSize() const { return naturalSize; }
    /// A word that is too long for `width` is split if `splitWords`, and otherwise makes the result wider.
    QSizeF Measure(qreal width, bool splitWords = true);
    /// Breaks the lines at `wrapWidth` and aligns them in `box`. White space that shows nothing is left out.
    std::vector<PlacedLetter> Place(qreal wrapWidth, QSizeF box, Qt::Alignment alignment);

private:
    QSizeF Break(qreal width, bool splitWords);
    PlacedLetter PlaceLetter(int index, const QTextLine& line, QPointF corner) const;

    RichText text;
    qreal linePitch;
    QTextLayout layout;
    QSizeF naturalSize;
};

}  // namespace Tessal
