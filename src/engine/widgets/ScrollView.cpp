/*
 * Scrolls by moving the item's first child inside the clipped item. Drags, the wheel, glides and
 * calls from ScrollView all end in SetScroll, which clamps the value, moves the content and raises
 * the events. A drag, a wheel turn or a set position first kills the glide, which would otherwise
 * overwrite it at its next step. ScrollView forces a layout before it uses sizes.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/DragItems.h"

namespace Tessal {
namespace {

constexpr float SnapSeconds = 0.35f;

/// The item, with its content at the size that it is about to have.
ScrollItem& LaidOut(const ScrollView& view) {
    Scenes::ForceLayout();
    return ItemAs<ScrollItem>(view);
}

}  // namespace

ScrollItem::ScrollItem(QQuickItem* parent) : Glider(parent) {
    setClip(true);
}

void ScrollItem::componentComplete() {
    Glider::componentComplete();
    // Null when there are no children; MaxScroll is then 0 and the view stays at 0.
    content = childItems().value(0);
    if (!content) return;
    for (const QQuickItem* item : {static_cast<QQuickItem*>(this), content.get()}) {
        connect(item, &QQuickItem::widthChanged, this, &ScrollItem::Refit);
        connect(item, &QQuickItem::heightChanged, this, &ScrollItem::Refit);
    }
    Refit();
}

void ScrollItem::Refit() {
    // Clamps the present position to the new range: if MaxScroll falls from 300 to 200, a scroll
    // of 250 becomes 200.
    Log::Guarded([this] { SetScroll(scroll); });
    // Emitted even if the position stayed, because maxScroll shares this signal and may have
    // changed.
    Q_EMIT scrollChanged();
}

float ScrollItem::MaxScroll() const {
    // Content 1000 long in a view of 600 gives 400; content shorter than the view gives 0.
    return content ? std::max(0.f, Along({content->width() - width(), content->height() - height()})) : 0;
}

void ScrollItem::SetScroll(float value) {
    value = Clamp(value, 0.f, MaxScroll());
    // Compared after clamping, so pushing on against either end raises nothing.
    if (std::exchange(scroll, value) == value) return;
    // Scrolling forward moves the content towards negative coordinates.
    if (content) horizontal ? content->setX(-scroll) : content->setY(-scroll);
    Q_EMIT scrollChanged();
    onScroll.Raise();
}

Tween ScrollItem::GlideTo(float end, float duration) {
    // Two glides at once would both write the position.
    glide.Kill();
    return glide = Tween::To(
               ObjectOf(this).AsTarget(), [this] { return scroll; }, [this](float value) { SetScroll(value); },
               Clamp(end, 0.f, MaxScroll()), duration);
}

float ScrollItem::Snapped(float value) const {
    // With a snap of 100, 260 becomes 300. The result may lie beyond the range, so callers rely on
    // a later clamp.
    return snap > 0 ? std::round(value / snap) * snap : value;
}

bool ScrollItem::TakesDrag(Vec2 travel) const {
    // A drag is taken only along the view's own axis: travel of 3 by -10 suits a vertical view.
    // Equal parts count as vertical.
    return draggable && MaxScroll() > 0 && (std::abs(travel.x) > std::abs(travel.y)) == horizontal;
}

void ScrollItem::OnTouch() {
    // A mere tap must not leave a view that snaps between two of its stops.
    if (snap <= 0) glide.Kill();
}

void ScrollItem::OnDrag(Vec2 delta) {
    glide.Kill();
    SetScroll(scroll + ScrollFor(delta));
}

void ScrollItem::OnDragEnd(Vec2 velocity) {
    // Snaps the place where the movement would come to rest: from 130 with a carry of 90 and a
    // snap of 100, 220 becomes 200.
    const float end = Snapped(scroll + ScrollFor(Carry(velocity)));
    if (end != scroll) GlideTo(end, snap > 0 ? SnapSeconds : GlideSeconds).SetEase(GlideEase).InRealTime();
}

bool ScrollItem::OnWheel(float distance) {
    if (!draggable || MaxScroll() <= 0) return false;
    glide.Kill();
    // With snapping, the wheel moves one stop whatever the distance: from 200 with a snap of 100,
    // a distance of -7 leads to 100.
    SetScroll(snap > 0 ? Snapped(scroll + std::copysign(snap, distance)) : scroll + distance);
    return true;
}

SceneObject ScrollView::Content() const {
    return ObjectOf(ItemAs<ScrollItem>(*this).Content());
}

float ScrollView::Scroll() const {
    return ItemAs<ScrollItem>(*this).Scroll();
}

float ScrollView::MaxScroll() const {
    return LaidOut(*this).MaxScroll();
}

void ScrollView::SetScroll(float scroll) const {
    ScrollItem& item = LaidOut(*this);
    item.glide.Kill();
    item.SetScroll(scroll);
}

Tween ScrollView::ScrollTo(float scroll, float duration) const {
    return LaidOut(*this).GlideTo(scroll, duration);
}

float ScrollView::ScrollToShow(const SceneObject& object, float place) const {
    const ScrollItem& item = LaidOut(*this);
    const QRectF rect = ItemOf(object).mapRectToItem(item.Content(), {{}, ItemOf(object).size()});
    const float slack = item.Along({item.width() - rect.width(), item.height() - rect.height()});
    // Only works out the position, without scrolling. `place` is 0 for the near edge of the view
    // and 1 for the far one: an object 100 long at 900, in a view of 600, has a slack of 500, so
    // 0.5 gives 650 before clamping.
    return Clamp(item.Along(rect.topLeft()) - slack * place, 0.f, item.MaxScroll());
}

void ScrollView::SetDraggable(bool draggable) const {
    Set("draggable", draggable);
}

Event<>& ScrollView::OnScroll() const {
    return ItemAs<ScrollItem>(*this).onScroll;
}

}  // namespace Tessal
