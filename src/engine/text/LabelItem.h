#pragma once

#include <QColor>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/DrawnItem.h"
#include "engine/draw/QuadNode.h"
#include "engine/scene/Items.h"
#include "engine/text/Reveal.h"
#include "engine/text/TextBlock.h"

namespace Tessal {

/// `Label` in a template. Its implicit size is that of its text at `size`, wrapped to its width. It follows a change at
/// the next layout and never depends on the fitted size, so it makes no loop with a layout around it.
class LabelItem : public DrawnItem, public Ticker {
    Q_OBJECT
    Q_PROPERTY(QString text READ GetText WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString shownText READ ShownText NOTIFY textChanged)
    Q_PROPERTY(bool rich MEMBER rich NOTIFY richChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(qreal size MEMBER fontSize NOTIFY sizeChanged)
    Q_PROPERTY(bool bold MEMBER bold NOTIFY boldChanged)
    Q_PROPERTY(QString family MEMBER family NOTIFY familyChanged)
    Q_PROPERTY(int align MEMBER align NOTIFY alignChanged)
    Q_PROPERTY(int verticalAlign MEMBER verticalAlign NOTIFY verticalAlignChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY wrapChanged)
    Q_PROPERTY(bool fit MEMBER fit NOTIFY fitChanged)
    Q_PROPERTY(qreal minSize MEMBER minSize NOTIFY minSizeChanged)
    /// A fitted label whose words must stay whole, as a name's, shrinks below `minSize` as far as its longest word
    /// needs to fit the width, rather than split it.
    Q_PROPERTY(bool wholeWords MEMBER wholeWords NOTIFY wholeWordsChanged)
    Q_PROPERTY(qreal lineSpacing MEMBER lineSpacing NOTIFY lineSpacingChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY outlineChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(QVariantList gradient MEMBER gradient NOTIFY gradientChanged)
    Q_PROPERTY(QStringList sprites MEMBER sprites NOTIFY spritesChanged)
    Q_PROPERTY(qreal typeSpeed MEMBER typeSpeed NOTIFY typeSpeedChanged)
    /// Whether the text fits the label's box, no word broken, at `size` or, when it may shrink, at `minSize`.
    Q_PROPERTY(bool fits READ Fits NOTIFY fitsChanged)
    /// The text as it is laid out, at the size in use, for what is drawn around it: a banner as tall as its name.
    Q_PROPERTY(qreal fittedSize READ FittedSize NOTIFY laidOutChanged)
    Q_PROPERTY(qreal contentWidth READ ContentWidth NOTIFY laidOutChanged)
    Q_PROPERTY(qreal contentHeight READ ContentHeight NOTIFY laidOutChanged)

public:
    explicit LabelItem(QQuickItem* parent = nullptr);

    const QString& GetText() const { return text; }
    void SetText(const QString& newText) { SetContent(newText, false); }
    void SetPlainText(const QString& newText) { SetContent(newText, true); }
    QString ShownText() { return Parsed().Shown(); }
    /// Measured only when asked.
    bool Fits();
    /// The size in use, for the label as it is now.
    qreal FittedSize();
    /// The lines at the size in use, a word split where it must be, as they are drawn.
    QSizeF ContentSize() { return text.isEmpty() ? QSizeF() : Measure(FittedSize()); }
    qreal ContentWidth() { return ContentSize().width(); }
    qreal ContentHeight() { return ContentSize().height(); }
    /// Where those lines lie, in the label's own units: beyond its box where they do not fit it.
    QRectF ContentArea();
    /// How far those lines reach past the box, each way in which the box does not follow its text.
    QSizeF Excess();

    /// The typewriter.
    Reveal& GetReveal() { return reveal; }
    void HideLetters();
    void StartReveal();
    void SkipReveal();

Q_SIGNALS:
    void textChanged();
    void richChanged();
    void colorChanged();
    void sizeChanged();
    void boldChanged();
    void familyChanged();
    void alignChanged();
    void verticalAlignChanged();
    void wrapChanged();
    void fitChanged();
    void minSizeChanged();
    void wholeWordsChanged();
    void lineSpacingChanged();
    void outlineChanged();
    void outlineColorChanged();
    void gradientChanged();
    void spritesChanged();
    void typeSpeedChanged();
    void fitsChanged();
    void laidOutChanged();

private:
    /// What has been rasterised. A letter that moves has a quad of its own; the others share one.
    struct Painted {
        QSizeF density;
        std::optional<Quad> still;
        int stillLetters = 0;
        std::vector<Quad> moving;
    };

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QRectF DrawnArea() override;
    QSGNode* Draw(QSGNode* node) override;
    void OnHidden() override;
    void Tick() override;

    void SetContent(const QString& newText, bool isPlain);
    // Each of these also does all that the ones after it do.
    void Reparse();
    void Reshape();
    void Remeasure();
    void Rearrange();
    void Repaint();

    const RichText& Parsed();
    TextBlock& Block();
    /// Its size, but unbounded each way in which it follows its text.
    QSizeF Room();
    qreal WrapWidth(qreal atSize);
    QSizeF Measure(qreal atSize, bool splitWords = true);
    qreal FindFittingSize();
    qreal LeastSize();
    void UpdateFits();

    QString text;
    bool rich = true;
    QColor color{0x58, 0x40, 0x35};
    qreal fontSize = 40;
    bool bold = false;
    QString family;
    int align = Qt::AlignHCenter;
    int verticalAlign = Qt::AlignVCenter;
    bool wrap = true;
    bool fit = false;
    qreal minSize = 18;
    bool wholeWords = false;
    qreal lineSpacing = 1;
    qreal outline = 0;
    QColor outlineColor{0x3b, 0x2a, 0x22};
    QVariantList gradient;
    QStringList sprites;
    qreal typeSpeed = 40;
    std::optional<bool> fits;

    bool plain = false;
    Reveal reveal;

    std::optional<RichText> parsed;
    std::unique_ptr<TextBlock> block;
    std::optional<qreal> fittedSize;
    std::optional<QRectF> drawnArea;
    std::optional<std::vector<PlacedLetter>> placed;
    Painted painted;
};

}  // namespace Tessal
