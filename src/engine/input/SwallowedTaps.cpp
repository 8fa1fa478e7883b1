#include "engine/input/SwallowedTaps.h"

#include <algorithm>
#include <optional>

#include "engine/draw/PictureItem.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Items.h"
#include "engine/scene/QtInternals.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/TapArea.h"
#include "engine/world/SkeletonItem.h"

namespace Tessal {
namespace {

/// Points across the button at which taps are tried.
constexpr int Columns = 9;
constexpr int Rows = 16;

void FindFullScreenButtons(QQuickItem& item, const QRectF& screen, std::vector<TapArea*>& found) {
    if (!item.isVisible()) return;
    if (auto* button = qobject_cast<TapArea*>(&item)) {
        const QRectF area = item.mapRectToItem(&Stage::Get().Root(), {{}, item.size()});
        if (area.adjusted(-1, -1, 1, 1).contains(screen)) found.push_back(button);
    }
    for (QQuickItem* child : item.childItems()) FindFullScreenButtons(*child, screen, found);
}

/// Keeps one fault for each pair of items, at the first point where it was found.
template <class Fault, class Same>
void AddOnce(std::vector<Fault>& faults, const Fault& fault, Same same) {
    if (std::ranges::none_of(faults, [&](const Fault& known) { return same(known, fault); })) faults.push_back(fault);
}

/// How finely the screen is searched for figures: finer than for full-screen buttons, since a figure may be small.
constexpr int FigureColumns = 36;
constexpr int FigureRows = 64;

std::optional<QPointF> InItem(const QQuickItem& item, QPointF stagePoint) {
    bool invertible = false;
    const QTransform fromStage = item.itemTransform(&Stage::Get().Root(), nullptr).inverted(&invertible);
    if (!invertible) return std::nullopt;
    return fromStage.map(stagePoint);
}

/// A picture or a rig that is drawn at that point. Backdrops and foregrounds that cover the whole screen are
/// scenery, not figures: most of them is seen through.
bool IsFigureAt(QQuickItem& item, QPointF stagePoint, const QRectF& screen) {
    QRectF area;
    if (auto* skeleton = qobject_cast<SkeletonItem*>(&item)) {
        area = skeleton->GetFigure().RestBounds();
    } else if (qobject_cast<PictureItem*>(&item) && !item.property("source").toString().isEmpty()) {
        area = item.boundingRect();
    } else {
        return false;
    }
    if (area.isEmpty()) return false;
    if (item.mapRectToItem(&Stage::Get().Root(), area).adjusted(-1, -1, 1, 1).contains(screen)) return false;
    // Inside, not on its edge, where the figure only touches what lies beside it.
    const std::optional<QPointF> local = InItem(item, stagePoint);
    return local && area.adjusted(0.5, 0.5, -0.5, -0.5).contains(*local);
}

/// The screen, and what lies off it of the buttons in `item`, as a yard wider than the screen has: it is panned there.
void AddButtons(QQuickItem& item, QRectF& region) {
    if (!item.isVisible()) return;
    if (qobject_cast<TapArea*>(&item)) region |= item.mapRectToItem(&Stage::Get().Root(), {{}, item.size()});
    for (QQuickItem* child : item.childItems()) AddButtons(*child, region);
}

/// Whether the figure lies in the item that holds the button, and inside its bounds, as a tick and a lock laid over a
/// claim button in one slot do. A layer without bounds of its own, as a yard of people and props is, holds no look.
bool IsBesideInHolder(QQuickItem& figure, QQuickItem& button) {
    QQuickItem* holder = button.parentItem();
    if (!holder || !holder->isAncestorOf(&figure)) return false;
    const QRectF bounds = holder->mapRectToItem(&Stage::Get().Root(), {{}, holder->size()});
    return bounds.adjusted(-1, -1, 1, 1).contains(figure.mapRectToItem(&Stage::Get().Root(), figure.boundingRect()));
}

/// Walks what is drawn at the point from the top down, and stops at the button or at the first figure over it.
QQuickItem* TopAt(QQuickItem& item, QPointF stagePoint, const QRectF& screen, const QQuickItem& button) {
    if (!item.isVisible() || item.opacity() <= 0) return nullptr;
    if (&item == &button) return &item;
    if (item.clip()) {
        const std::optional<QPointF> local = InItem(item, stagePoint);
        if (!local || !item.contains(*local)) return nullptr;
    }
    const QList<QQuickItem*> children = QtInternals::ChildrenInPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* top = TopAt(**child, stagePoint, screen, button)) return top;
    }
    return IsFigureAt(item, stagePoint, screen) ? &item : nullptr;
}

}  // namespace

std::vector<SwallowedTap> FindSwallowedTaps(const SceneObject& root) {
    QQuickItem& rootItem = ItemOf(root);
    const QRectF screen{{}, Stage::Get().Root().size()};
    std::vector<TapArea*> buttons;
    FindFullScreenButtons(rootItem, screen, buttons);

    std::vector<SwallowedTap> faults;
    for (TapArea* button : buttons) {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const QPointF stagePoint(screen.width() * (column + 0.5) / Columns,
                                         screen.height() * (row + 0.5) / Rows);
                const Vec2 point = Stage::Get().ToScreen(stagePoint);
                PointerTarget* hit = PointerTarget::At(point);
                // Outside what `root` holds, or where some control takes the press, the tap does something.
                if (!hit || hit == button || !rootItem.isAncestorOf(hit) || PointerTarget::PressedAt(point)) continue;
                AddOnce(faults, {.button = ObjectOf(button), .cover = ObjectOf(hit), .point = point},
                        [](const SwallowedTap& a, const SwallowedTap& b) {
                            return a.button == b.button && a.cover == b.cover;
                        });
            }
        }
    }
    return faults;
}

std::vector<StolenTap> FindStolenTaps(const SceneObject& root) {
    QQuickItem& rootItem = ItemOf(root);
    QQuickItem& stage = Stage::Get().Root();
    const QRectF screen{{}, stage.size()};

    QRectF region = screen;
    AddButtons(rootItem, region);
    // A button far off, as one that slides in, is not worth a search of all that lies between.
    region &= screen.adjusted(-2 * screen.width(), -2 * screen.height(), 2 * screen.width(), 2 * screen.height());
    const QSizeF step(screen.width() / FigureColumns, screen.height() / FigureRows);

    std::vector<StolenTap> faults;
    for (qreal y = region.top() + step.height() / 2; y < region.bottom(); y += step.height()) {
        for (qreal x = region.left() + step.width() / 2; x < region.right(); x += step.width()) {
            const QPointF stagePoint(x, y);
            const Vec2 point = Stage::Get().ToScreen(stagePoint);
            auto* button = qobject_cast<TapArea*>(PointerTarget::PressedAt(point));
            if (!button || !rootItem.isAncestorOf(button)) continue;
            QQuickItem* top = TopAt(stage, stagePoint, screen, *button);
            // The button itself, or what is drawn inside it or beside it in what holds it, is the button's look.
            if (!top || top == button || button->isAncestorOf(top) || top->isAncestorOf(button)) continue;
            if (IsBesideInHolder(*top, *button)) continue;
            if (!rootItem.isAncestorOf(top)) continue;
            AddOnce(
                faults, {.figure = ObjectOf(top), .button = ObjectOf(button), .point = point},
                [](const StolenTap& a, const StolenTap& b) { return a.figure == b.figure && a.button == b.button; });
        }
    }
    return faults;
}

}  // namespace Tessal
