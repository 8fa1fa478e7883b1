#include "engine/input/SwallowedTaps.h"

#include <algorithm>

#include "engine/input/PointerTarget.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/TapArea.h"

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
                const SceneObject cover = ObjectOf(hit);
                const SceneObject owner = ObjectOf(button);
                const bool known = std::ranges::any_of(
                    faults, [&](const SwallowedTap& fault) { return fault.button == owner && fault.cover == cover; });
                if (!known) faults.push_back({.button = owner, .cover = cover, .point = point});
            }
        }
    }
    return faults;
}

}  // namespace Tessal
