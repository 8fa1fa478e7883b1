#include "engine/scene/Rest.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <unordered_set>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"
#include "engine/scene/ObjectState.h"
#include "engine/scene/QtInternals.h"

namespace Tessal {
namespace {

/// How far a cover's edge may fall short of the screen's, in design units, for rounding.
constexpr qreal EdgeTolerance = 0.5;
constexpr qreal Opaque = 0.999;

std::vector<QPointer<QQuickItem>> covered;
std::unordered_set<const QQuickItem*> restingItems;
/// Their objects and components, which tweens and routines name as their owners.
std::unordered_set<const Tracked*> restingOwners;

/// Shown whole, with nothing above it in its own tree letting the screen through.
bool IsCovering(const QQuickItem& item, const QQuickItem& screen) {
    if (!item.isVisible() || !screen.isAncestorOf(&item)) return false;
    qreal opacity = 1;
    for (const QQuickItem* inner = &item; inner && inner != &screen; inner = inner->parentItem()) {
        opacity *= inner->opacity();
    }
    if (opacity < Opaque) return false;
    const QRectF area = item.mapRectToItem(&screen, item.boundingRect());
    return area.adjusted(-EdgeTolerance, -EdgeTolerance, EdgeTolerance, EdgeTolerance).contains(screen.boundingRect());
}

/// What is drawn before `cover`: at each level up to the screen, the siblings painted before its branch.
void AddHiddenBy(QQuickItem& cover, const QQuickItem& screen, std::vector<QQuickItem*>& hidden) {
    for (QQuickItem* branch = &cover; branch != &screen && branch->parentItem(); branch = branch->parentItem()) {
        for (QQuickItem* sibling : QtInternals::ChildrenInPaintOrder(*branch->parentItem())) {
            if (sibling == branch) break;
            if (sibling->isVisible()) hidden.push_back(sibling);
        }
    }
}

/// What changed under the cover is drawn as it is now.
void Redraw(QQuickItem& item) {
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) item.update();
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) Redraw(*child);
}

}  // namespace

/// Every item of the tree, and the objects and components of each, which tweens and routines name as their owners.
template <class Visit>
void Rest::ForEachInTree(QQuickItem& item, const Visit& visit) {
    visit(static_cast<const QQuickItem*>(&item), static_cast<const Tracked*>(nullptr));
    if (const ObjectState* state = ObjectState::Find(item)) {
        visit(nullptr, state);
        for (const std::unique_ptr<Component>& component : state->components) {
            visit(nullptr, component.get());
            visit(nullptr, &component->routineLease);
        }
    }
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) ForEachInTree(*child, visit);
}

void Rest::Gather(QQuickItem& item) {
    ForEachInTree(item, [](const QQuickItem* resting, const Tracked* owner) {
        if (resting) restingItems.insert(resting);
        if (owner) restingOwners.insert(owner);
    });
}

void Rest::Forget(QQuickItem& root) {
    if (restingItems.empty() && restingOwners.empty()) return;
    ForEachInTree(root, [](const QQuickItem* resting, const Tracked* owner) {
        if (resting) restingItems.erase(resting);
        if (owner) restingOwners.erase(owner);
    });
}

void Rest::Look(QQuickItem& screen) {
    std::vector<QQuickItem*> hidden;
    for (ObjectState* state : ObjectState::Covering()) {
        if (IsCovering(state->item, screen)) AddHiddenBy(state->item, screen, hidden);
    }
    std::ranges::sort(hidden);
    hidden.erase(std::ranges::unique(hidden).begin(), hidden.end());
    // A tree inside another that rests is counted with it.
    std::erase_if(hidden, [&](const QQuickItem* item) {
        for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
            if (std::ranges::binary_search(hidden, outer)) return true;
        }
        return false;
    });

    std::erase_if(covered, [](const QPointer<QQuickItem>& item) { return !item; });
    const bool same =
        std::ranges::equal(hidden, covered, {}, {}, [](const QPointer<QQuickItem>& item) { return item.data(); });
    if (same && !std::exchange(stale, false)) return;
    stale = false;

    for (const QPointer<QQuickItem>& item : covered) {
        if (std::ranges::binary_search(hidden, item.data())) continue;
        QtInternals::SetCulled(*item, false);
        QtInternals::ReattachNodes(*item);
        Redraw(*item);
    }
    for (QQuickItem* item : hidden) QtInternals::SetCulled(*item, true);
    covered.assign(hidden.begin(), hidden.end());

    restingItems.clear();
    restingOwners.clear();
    for (QQuickItem* item : hidden) Gather(*item);
}

void Rest::Prune() {
    for (const QPointer<QQuickItem>& item : covered) {
        if (item) QtInternals::DetachNodes(*item);
    }
}

bool Rest::ShowsNothingNew(QQuickWindow& window) {
    return !asked && !restingItems.empty() &&
           QtInternals::OnlyChanged(window, [](const QQuickItem& item) { return Holds(item); });
}

void Rest::AskForDrawing(QQuickWindow& window) {
    asked = true;
    window.update();
}

bool Rest::Holds(const QQuickItem& item) {
    return !restingItems.empty() && restingItems.contains(&item);
}

bool Rest::Holds(const SceneObject& object) {
    return object && Holds(ItemOf(object));
}

bool Rest::HoldsOwner(const Tracked& owner) {
    return !restingOwners.empty() && restingOwners.contains(&owner);
}

void Rest::Clear() {
    for (const QPointer<QQuickItem>& item : covered) {
        if (!item) continue;
        QtInternals::SetCulled(*item, false);
        QtInternals::ReattachNodes(*item);
    }
    covered.clear();
    restingItems.clear();
    restingOwners.clear();
    stale = false;
}

}  // namespace Tessal
