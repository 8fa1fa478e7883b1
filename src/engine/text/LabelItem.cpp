/*
 * Lays out, measures and draws a label through a chain of caches: parsed text, text block, fitted
 * size, placed letters, rasters. A change empties the caches from the first stage it touches
 * onwards, and each is rebuilt when next asked for. Text is measured in units of Fonts::Em and
 * scaled, so a change of size keeps the block. Implicit sizes are set at polish, while Draw places
 * the letters, paints what is missing and shows the quads. Tick drives the typewriter and the
 * moving letters, and switches itself off when neither needs it.
 */
#include "engine/text/LabelItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QtQuick/private/qquickitem_p.h>

#include "base/Lists.h"
#include "engine/text/TextPainter.h"
#include "engine/time/Time.h"

namespace Tessal {
namespace {

/// Layouts round sizes, which must not make a text wrap or shrink.
constexpr qreal Slack = 0.51;
/// Fitted sizes are this far apart.
constexpr qreal SizeStep = 0.5;

// Size 32 gives 0.5. The floor of 1 keeps the scale above zero, since WrapWidth divides by it.
qreal ScaleAt(qreal size) {
    return std::max(size, 1.0) / Fonts::Em;
}

}  // namespace

// MEMBER properties are written without a setter, so the work hangs on their change signals. Each
// signal is tied to the earliest stage that it makes stale.
LabelItem::LabelItem(QQuickItem* parent) : DrawnItem(parent) {
    using Self = LabelItem;
    const auto on = [this](std::initializer_list<void (Self::*)()> changes, void (Self::*action)()) {
        for (const auto changed : changes) connect(this, changed, this, action);
    };
    on({&Self::richChanged}, &Self::Reparse);
    on({&Self::boldChanged, &Self::familyChanged, &Self::lineSpacingChanged}, &Self::Reshape);
    on({&Self::sizeChanged, &Self::wrapChanged}, &Self::Remeasure);
    on({&Self::alignChanged, &Self::verticalAlignChanged, &Self::fitChanged, &Self::minSizeChanged,
        &Self::wholeWordsChanged, &Self::outlineChanged},
       &Self::Rearrange);
    on({&Self::colorChanged, &Self::outlineColorChanged, &Self::gradientChanged, &Self::spritesChanged},
       &Self::Repaint);
}

void LabelItem::SetContent(const QString& newText, bool isPlain) {
    // Asked before ShowAll, which changes the answer. New content ends the typewriter, even when
    // the text is the same.
    if (!reveal.ShowsAll()) update();
    reveal.ShowAll();
    if (newText == text && isPlain == plain) return;
    text = newText;
    plain = isPlain;
    Reparse();
    Q_EMIT textChanged();
}

void LabelItem::Reparse() {
    parsed.reset();
    Reshape();
}

void LabelItem::Reshape() {
    block.reset();
    Remeasure();
}

void LabelItem::Remeasure() {
    // Before completion the properties are still being set; componentComplete then measures once
    // for all of them.
    if (isComponentComplete()) polish();
    Rearrange();
}

void LabelItem::Rearrange() {
    fittedSize.reset();
    drawnArea.reset();
    placed.reset();
    Repaint();
    // Sent only after the caches are empty, because bindings read the new sizes during the signal.
    Q_EMIT laidOutChanged();
}

void LabelItem::Repaint() {
    painted = {};
    update();
}

const RichText& LabelItem::Parsed() {
    if (!parsed) parsed = rich && !plain ? RichText::Parse(text) : RichText::Plain(text);
    return *parsed;
}

TextBlock& LabelItem::Block() {
    if (!block) block = std::make_unique<TextBlock>(Parsed(), family, bold, lineSpacing);
    return *block;
}

// ---- Size

void LabelItem::componentComplete() {
    DrawnItem::componentComplete();
    updatePolish();
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before) {
    // Only a set width changes the wrapping and with it the implicit height, so only then is a new
    // polish needed. Changes that come from the label's own implicit size take the other branch,
    // which asks for no polish and so cannot loop.
    if (wrap && now.width() != before.width() && Room().width() < TextBlock::Unbounded) {
        Remeasure();
    } else if (now.size() != before.size()) {
        Rearrange();
        if (isComponentComplete()) UpdateFits();
    }
    DrawnItem::geometryChange(now, before);
}

void LabelItem::updatePolish() {
    // The width may be bound to the implicit width, so the height is measured only after that is set.
    setImplicitWidth(std::ceil(Block().NaturalSize().width() * ScaleAt(fontSize)));
    setImplicitHeight(std::ceil(Measure(fontSize).height()));
    UpdateFits();
}

void LabelItem::UpdateFits() {
    fits.reset();
    Q_EMIT fitsChanged();
}

// Tries the smallest size allowed: `minSize` when fitting, or `fontSize` if that is smaller still.
// Words are not split, so one that is too long shows up as too much width.
bool LabelItem::Fits() {
    if (!fits) {
        const QSizeF room = Room();
        const QSizeF needed = Measure(fit ? std::min(minSize, fontSize) : fontSize, false);
        fits = needed.width() <= room.width() && needed.height() <= room.height();
    }
    return *fits;
}

// A width that merely follows the implicit one must not count as a limit, or the text would wrap
// to its own earlier width. Qt's private item data tells whether a size was set.
QSizeF LabelItem::Room() {
    const QQuickItemPrivate* item = QQuickItemPrivate::get(this);
    return {item->widthValid() && width() > 0 ? width() + Slack : TextBlock::Unbounded,
            item->heightValid() && height() > 0 ? height() + Slack : TextBlock::Unbounded};
}

// The room in the block's units: a width of 200 with its slack is 200.51, which at size 32 becomes
// 401.02.
qreal LabelItem::WrapWidth(qreal atSize) {
    return wrap ? Room().width() / ScaleAt(atSize) : std::numeric_limits<qreal>::max();
}

QSizeF LabelItem::Measure(qreal atSize, bool splitWords) {
    return Block().Measure(WrapWidth(atSize), splitWords) * ScaleAt(atSize);
}

qreal LabelItem::FittedSize() {
    if (!fittedSize) fittedSize = fit ? FindFittingSize() : fontSize;
    return *fittedSize;
}

// The lead is the share of the spare space put before the text: 0, 0.5 or 1. With negative space
// it spreads the overflow: content 140 wide, centred in 100, starts at -20.
QRectF LabelItem::ContentArea() {
    const QSizeF content = ContentSize();
    const auto lead = [](int alignment, int start, int end) {
        return alignment & start ? 0.0 : alignment & end ? 1.0 : 0.5;
    };
    return {(width() - content.width()) * lead(align, Qt::AlignLeft, Qt::AlignRight),
            (height() - content.height()) * lead(verticalAlign, Qt::AlignTop, Qt::AlignBottom), content.width(),
            content.height()};
}

QSizeF LabelItem::Excess() {
    return (ContentSize() - Room()).expandedTo({0, 0});
}

// Searches by halves over steps of SizeStep above the least size. `tooLarge` is a step known not
// to fit; `fitting` starts at 0, which is accepted untested, so the least size is returned even
// when it does not fit. From 18 to 40 there are 44 steps, and the first try is step 22, size 29.
qreal LabelItem::FindFittingSize() {
    const QSizeF room = Room();
    const auto fits = [&](qreal size) {
        const QSizeF needed = Measure(size, false);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const qreal least = LeastSize();
    if (fontSize <= least || fits(fontSize)) return fontSize;

    int fitting = 0;
    int tooLarge = static_cast<int>(std::ceil((fontSize - least) / SizeStep));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(least + middle * SizeStep) ? fitting : tooLarge) = middle;
    }
    return least + fitting * SizeStep;
}

qreal LabelItem::LeastSize() {
    const qreal width = Room().width();
    if (!wholeWords || !wrap || width >= TextBlock::Unbounded) return minSize;
    // Broken at no width, each line holds a single word. Text is measured at one size and scaled, so the longest
    // word fits at the size that makes it as wide as the room.
    const qreal longest = Block().Measure(0, false).width();
    if (longest * ScaleAt(minSize) <= width) return minSize;
    // Rounded down, as rounding up would split the word again. A longest word of 640 at Em, in a
    // room of 100, gives 100 * 64 / 640 = 10, below a `minSize` of 18.
    const qreal fitting = std::floor(width * Fonts::Em / longest / SizeStep) * SizeStep;
    return std::min(minSize, std::max(fitting, 1.0));
}

// ---- Typewriter

void LabelItem::HideLetters() {
    reveal.HideAll();
    update();
}

void LabelItem::StartReveal() {
    SetTicking(true);
    update();
    reveal.Start();
}

void LabelItem::SkipReveal() {
    update();
    reveal.Complete();
}

// Stays switched on but does nothing while the label is invisible or time stands still, so the
// typewriter pauses there. A redraw is asked for only when a letter moves or a new one shows.
void LabelItem::Tick() {
    const bool moving = IsInSight() && !painted.moving.empty();
    if (!moving && !reveal.IsRunning()) return SetTicking(false);
    if (!isVisible() || Time::Delta() == 0) return;

    const int shownBefore = reveal.ShownLetters();
    if (reveal.IsRunning()) reveal.Advance(Parsed(), Time::Delta() * typeSpeed);
    if (moving || reveal.ShownLetters() != shownBefore) update();
}

// ---- Drawing

QRectF LabelItem::DrawnArea() {
    if (text.isEmpty()) return {};
    if (!drawnArea) {
        // The overflow is added on both sides, so the area holds whichever way the alignment sends
        // it.
        const QSizeF overflow = (Measure(FittedSize()) - size()).expandedTo({0, 0});
        const qreal x = overflow.width() + outline + FittedSize() / 2;
        const qreal y = overflow.height() + outline + FittedSize() / 2;
        drawnArea = boundingRect().adjusted(-x, -y, x, y);
    }
    return *drawnArea;
}

// Frees the placement and the rasters, which Draw makes again; the measured text block is kept.
void LabelItem::OnHidden() {
    placed.reset();
    painted = {};
}

QSGNode* LabelItem::Draw(QSGNode* node) {
    const qreal em = FittedSize();
    if (!placed) placed = Block().Place(WrapWidth(em), size() / ScaleAt(em), Qt::Alignment(align | verticalAlign));
    // Rasters made for another pixel density are of no use, so all are dropped.
    if (painted.density != Density()) painted = {.density = Density()};

    std::vector<const PlacedLetter*> still;
    std::vector<const PlacedLetter*> moving;
    for (const PlacedLetter& letter : *placed) {
        if (letter.index < reveal.ShownLetters()) (letter.style.IsMoving() ? moving : still).push_back(&letter);
    }

    const TextPainter painter{ScaleAt(em), Density(), color.rgb(), gradient, outline, outlineColor, sprites};
    // The letters shown are those below one index, so their count is enough to tell whether the
    // shared raster is current. Other changes empty `painted` through Repaint.
    if (painted.stillLetters != Count(still)) {
        painted.still = still.empty() ? std::nullopt : std::optional(painter.Paint(still));
        painted.stillLetters = Count(still);
    }
    std::vector<Quad> quads;
    if (painted.still) quads.push_back(*painted.still);
    // Resizing keeps the rasters of letters already shown, so only newly revealed ones are
    // painted.
    painted.moving.resize(moving.size());
    for (std::size_t i = 0; i < moving.size(); ++i) {
        if (!painted.moving[i].raster) painted.moving[i] = painter.Paint({moving[i]});
        quads.push_back(painted.moving[i]);
        // Moves the copy in `quads`, not the cached quad, so the offset does not add up from frame
        // to frame.
        quads.back().target.translate(MotionOf(*moving[i], Time::Now()) * em);
    }
    // Tick may have switched itself off before these letters were painted.
    if (!moving.empty()) SetTicking(true);

    auto* quadNode = node ? static_cast<QuadNode*>(node) : new QuadNode;
    // The rasters are painted without the colour's alpha, which is applied here to the node as a
    // whole.
    quadNode->setOpacity(color.alphaF());
    quadNode->Show(*window(), quads, Grid());
    return quadNode;
}

}  // namespace Tessal
