#pragma once

#include "engine/scene/Items.h"

namespace Tessal {

/// An item that stops the pointer, and the base of those that answer it. By itself it is the `Blocker`.
///
/// A press goes to the nearest item, from the one that was hit upwards, that takes presses. Once the pointer has moved
/// far enough, the nearest that takes the drag gets it, and the press is cancelled. Positions are screen positions.
class PointerTarget : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;

    /// The topmost one at that point; null when there is none.
    static PointerTarget* At(Vec2 screenPoint);
    /// The one that a press at that point goes to, interactable or not.
    static PointerTarget* PressedAt(Vec2 screenPoint);

    /// Whether it and every group around it are interactable.
    virtual bool IsInteractable() const;
    /// In the item's own coordinates.
    QPointF FromScreen(Vec2 screenPoint) const;

    virtual bool TakesPress() const { return false; }
    /// Whether its press can never become another item's drag.
    virtual bool KeepsPress() const { return false; }
    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnMove(Vec2 /*position*/) {}
    /// `tapped` is false when the press was cancelled or ended elsewhere.
    virtual void OnRelease(Vec2 /*position*/, bool /*tapped*/) {}

    /// It or something inside it was pressed.
    virtual void OnTouch() {}
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd(Vec2 /*velocity*/) {}
    /// Whether it took the turn of the wheel.
    virtual bool OnWheel(float /*distance*/) { return false; }
};

}  // namespace Tessal
