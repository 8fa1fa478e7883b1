/*
 * Forwards a skeleton handle's calls to its SkeletonItem, which owns the figure. Changes go
 * through ChangeFigure, which asks for a redraw and applies waiting property changes first; reads
 * go through GetFigure, which applies them too.
 */
#include "engine/world/Skeleton.h"

#include "engine/draw/ColorProperty.h"
#include "engine/scene/ObjectState.h"
#include "engine/world/SkeletonItem.h"

namespace Tessal {
namespace {

const Figure::Slot& SlotOf(const Skeleton& skeleton, std::string_view name) {
    const Figure& figure = ItemAs<SkeletonItem>(skeleton).GetFigure();
    return figure.Slots()[figure.GetRig().Data().GetSlot(name)];
}

}  // namespace

Rig Skeleton::GetRig() const {
    return ItemAs<SkeletonItem>(*this).GetFigure().GetRig();
}

void Skeleton::SetRig(const Rig& rig) const {
    ItemAs<SkeletonItem>(*this).SetRig(rig);
}

void Skeleton::SetSkin(std::string_view skin) const {
    ItemAs<SkeletonItem>(*this).SetSkin(skin);
}

void Skeleton::SetSkins(const std::vector<std::string>& skins) const {
    // Waiting property changes are applied before this one, so a skin set in the scene cannot
    // overwrite it afterwards.
    ItemAs<SkeletonItem>(*this).ChangeFigure().SetSkins(skins);
}

void Skeleton::SetSlotColor(std::string_view slot, Color color) const {
    // FindSlot gives None for an unknown name, where the GetSlot used by the other slot methods
    // throws.
    const int index = GetRig().Data().FindSlot(slot);
    if (index != RigData::None) ItemAs<SkeletonItem>(*this).ChangeFigure().SetSlotColor(index, color);
}

Color Skeleton::SlotColor(std::string_view slot) const {
    return SlotOf(*this, slot).color;
}

void Skeleton::HideSlot(std::string_view slot) const {
    ItemAs<SkeletonItem>(*this).ChangeFigure().HideSlot(GetRig().Data().GetSlot(slot));
}

std::string Skeleton::SlotPart(std::string_view slot) const {
    const RigData::Part* part = SlotOf(*this, slot).part;
    return part ? part->id : "";
}

Color Skeleton::GetColor() const {
    return ColorOf(*this);
}

void Skeleton::SetColor(Color color) const {
    Set("color", color);
}

Tween Skeleton::ColorTo(Color color, float duration) const {
    return TweenColor(*this, color, duration);
}

void Skeleton::Play(std::string_view animation, bool loop, Callback onComplete) const {
    // The item keeps a single callback, so a new Play drops the earlier one. An unknown name
    // throws before the running animation or its callback is touched.
    ItemAs<SkeletonItem>(*this).Play(animation, loop, std::move(onComplete));
}

void Skeleton::RunsUnderCover() const {
    ItemAs<SkeletonItem>(*this).RunsUnderCover();
}

std::string Skeleton::CurrentAnimation() const {
    return ItemAs<SkeletonItem>(*this).CurrentAnimation().toStdString();
}

Rect Skeleton::Bounds() const {
    auto& item = ItemAs<SkeletonItem>(*this);
    // Subtracting the mapped origin removes the item's position but keeps its scale.
    const QPointF feet = item.mapToItem(item.parentItem(), QPointF());
    const QRectF bounds = item.mapRectToItem(item.parentItem(), item.GetFigure().RestBounds()).translated(-feet);
    const auto toCode = [unit = State().Unit()](QPointF point) {
        return Vec2{static_cast<float>(point.x()), static_cast<float>(-point.y())} / unit;
    };
    // Item y points down, so the bottom left holds the smallest values once y is flipped. With a
    // unit of 100, x from -50 to 50 and y from -180 to 0 give (-0.5, 0) and (0.5, 1.8).
    return {toCode(bounds.bottomLeft()), toCode(bounds.topRight())};
}

}  // namespace Tessal
