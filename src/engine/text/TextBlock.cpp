/*
 * Shapes a rich text once, breaks it into lines as often as asked, and turns its letters into
 * placed outlines. The constructor sets the formats and finds the size without wrapping; Measure
 * reuses that size where the width suffices, and otherwise breaks the lines again. Place breaks
 * them too, and then has PlaceLetter gather each letter's glyphs from its line. They all share one
 * QTextLayout, which holds only the latest breaking, so Place cannot rely on an earlier Measure.
 */
#include "engine/text/TextBlock.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/Lists.h"

namespace Tessal {
namespace {

constexpr qreal SpriteWidth = 1.15 * Fonts::Em;
constexpr qreal Slant = 0.2;
constexpr qreal UnderlineDrop = 0.1 * Fonts::Em;
constexpr qreal UnderlineThickness = 0.06 * Fonts::Em;

/// A glyph's outline, which the font hints afresh each time it is asked for. The same font gives the same outline, so
/// each is worked out once.
const QPainterPath& OutlineOf(const QRawFont& font, quint32 glyph) {
    // The fonts are few; a font is told apart by all that changes its outlines.
    thread_local std::vector<QRawFont> fonts;
    // A reference into this map lasts only until a later call clears it, so a caller must use the
    // outline at once.
    thread_local std::unordered_map<quint64, QPainterPath> outlines;
    constexpr std::size_t MaxFonts = 64;
    constexpr std::size_t MaxOutlines = 4000;
    const auto same = [&](const QRawFont& known) {
        return known.pixelSize() == font.pixelSize() && known.weight() == font.weight() &&
               known.style() == font.style() && known.hintingPreference() == font.hintingPreference() &&
               known.familyName() == font.familyName() && known.styleName() == font.styleName();
    };
    auto known = std::ranges::find_if(fonts, same);
    if (known == fonts.end()) {
        // The keys hold places in `fonts`, so both are cleared together, or an old key would give
        // a new font another font's outline.
        if (fonts.size() >= MaxFonts) {
            fonts.clear();
            outlines.clear();
        }
        known = fonts.insert(fonts.end(), font);
    }
    // The font's place fills the upper 32 bits and the glyph the lower: font 2 and glyph 5 give
    // 0x200000005.
    const quint64 key = quint64(known - fonts.begin()) << 32 | glyph;
    if (const auto found = outlines.find(key); found != outlines.end()) return found->second;
    // Clearing comes before the insertion, so the outline returned is still there.
    if (outlines.size() >= MaxOutlines) outlines.clear();
    return outlines.emplace(key, font.pathForGlyph(glyph)).first->second;
}

/// Only bold and inline pictures change how much room a letter takes.
QList<QTextLayout::FormatRange> FormatsOf(const RichText& text, const QFont& plain, const QString& fontName) {
    QList<QTextLayout::FormatRange> formats;
    bool afterBold = false;
    for (const RichText::Letter& letter : text.letters) {
        const bool bold = letter.style.bold && !letter.style.sprite;
        // Letters follow each other in the text without gaps, so a run of bold ones is a single
        // range that grows.
        if (bold && afterBold) {
            formats.back().length += letter.length;
        } else if (bold || letter.style.sprite) {
            QFont font = bold ? Fonts::Named(fontName, true) : plain;
            if (!bold) {
                const qreal advance = QFontMetricsF(plain).horizontalAdvance(SpriteStandIn);
                font.setLetterSpacing(QFont::AbsoluteSpacing, SpriteWidth - advance);
                font.setKerning(false);
            }
            QTextCharFormat format;
            format.setFont(font);
            formats.append({letter.start, letter.length, format});
        }
        afterBold = bold;
    }
    return formats;
}

/// How much of the spare room goes before the text.
qreal Lead(Qt::Alignment alignment, Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
    return alignment.testFlag(start) ? 0 : alignment.testFlag(end) ? 1 : 0.5;
}

}  // namespace

// `layout` is built from the member `text`, which must therefore stay declared before it.
TextBlock::TextBlock(RichText richText, const QString& fontName, bool bold, qreal lineSpacing)
    : text(std::move(richText)), linePitch(LineHeight * lineSpacing), layout(text.text, Fonts::Named(fontName, bold)) {
    // Keeps the shaping after endLayout, so that later breaks need not repeat it.
    layout.setCacheEnabled(true);
    layout.setFormats(FormatsOf(text, layout.font(), fontName));
    naturalSize = Break(Unbounded, false);
}

QSizeF TextBlock::Measure(qreal width, bool splitWords) {
    // At the natural width or more nothing wraps, so `splitWords` makes no difference.
    return width >= naturalSize.width() ? naturalSize : Break(width, splitWords);
}

QSizeF TextBlock::Break(qreal width, bool splitWords) {
    // An empty text still takes up the height of one line.
    if (text.text.isEmpty()) return {0, LineHeight};
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(splitWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    layout.setTextOption(option);

    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // The first line counts in full and each further one adds a pitch: three lines at a spacing of
    // 1.2 are 3.4 line heights tall.
    return {widest, LineHeight + (layout.lineCount() - 1) * linePitch};
}

std::vector<PlacedLetter> TextBlock::Place(qreal wrapWidth, QSizeF box, Qt::Alignment alignment) {
    // A width that suffices is replaced by Unbounded, so the lines come out just as they did for
    // `naturalSize`, with no wrap at the very edge.
    const QSizeF size = Break(wrapWidth >= naturalSize.width() ? Unbounded : wrapWidth, true);
    const qreal top = (box.height() - size.height()) * Lead(alignment, Qt::AlignTop, Qt::AlignBottom);
    const qreal lead = Lead(alignment, Qt::AlignLeft, Qt::AlignRight);

    std::vector<PlacedLetter> placed;
    // A shape includes its position, so two equal letters side by side still differ.
    QPainterPath lastShape;
    for (int index = 0; index < Count(text.letters); ++index) {
        const RichText::Letter& letter = text.letters[index];
        if (text.IsBlank(letter) && !letter.style.underline) continue;
        const QTextLine line = layout.lineForTextPosition(letter.start);
        // Each line is aligned by its own width. Its height comes from its number and the pitch,
        // since Break gives the lines no positions.
        const QPointF corner((box.width() - line.naturalTextWidth()) * lead, top + line.lineNumber() * linePitch);
        PlacedLetter next = PlaceLetter(index, line, corner);
        // Each letter of a ligature comes with the whole of it.
        if (std::exchange(lastShape, next.shape) == next.shape) next.shape = {};
        placed.push_back(std::move(next));
    }
    return placed;
}

PlacedLetter TextBlock::PlaceLetter(int index, const QTextLine& line, QPointF corner) const {
    const RichText::Letter& letter = text.letters[index];
    // In right-to-left text the end lies left of the start, hence the minimum and the absolute
    // value below.
    const qreal start = line.cursorToX(letter.start);
    const qreal end = line.cursorToX(letter.start + letter.length);
    PlacedLetter placed{.index = index, .style = letter.style};
    placed.cell = {corner.x() + std::min(start, end), corner.y(), std::abs(end - start), LineHeight};
    if (letter.style.sprite) return placed;

    // With the odd-even rule, parts that overlap, such as an underline and a descender, would
    // leave holes.
    placed.shape.setFillRule(Qt::WindingFill);
    const qreal baseline = corner.y() + Baseline;
    // The layout puts a line's baseline at its ascent, which depends on the fonts in it. The shift
    // moves it to the fixed Baseline: an ascent of 40 and a baseline of 45 move the glyphs down by
    // 5.
    const QPointF shift(corner.x(), baseline - line.ascent());
    for (QGlyphRun run : line.glyphRuns(letter.start, letter.length)) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) position += shift;
        const QRawFont font = run.rawFont();
        if (font.familyName().contains(u"Emoji")) {
            run.setPositions(positions);
            placed.colorGlyphs.append(run);
            continue;
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // Leans the glyph about its baseline. Upwards is negative, so a point 10 above it
            // moves right by 2.
            const QTransform place(1, 0, letter.style.italic ? -Slant : 0, 1, positions[i].x(), positions[i].y());
            placed.shape.addPath(place.map(OutlineOf(font, glyphs[i])));
        }
    }
    if (letter.style.underline) {
        // It overlaps the next letter's, or a seam would show between them.
        placed.shape.addRect(placed.cell.x(), baseline + UnderlineDrop, placed.cell.width() + 2, UnderlineThickness);
    }
    return placed;
}

}  // namespace Tessal
