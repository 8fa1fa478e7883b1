#pragma once

#include <QPointer>

#include "base/Event.h"
#include "engine/input/PointerTarget.h"

namespace Tessal {

/// Follows a drag, and glides on after it.
class Glider : public PointerTarget {
public:
    using PointerTarget::PointerTarget;

    void OnTouch() override { glide.Kill(); }

    /// The movement after a release, or one that code started. A touch ends it.
    Tween glide;

protected:
    /// How far a release at that velocity carries.
    static Vec2 Carry(Vec2 velocity) { return velocity * (GlideSeconds / 4); }

    /// With OutQuart, which starts at four times its mean speed, a glide sets off as fast as the finger left.
    static constexpr float GlideSeconds = 1;
    static constexpr Ease GlideEase = Ease::OutQuart;
};

class DragItem : public Glider {
    Q_OBJECT
    Q_PROPERTY(bool inertia MEMBER inertia)

public:
    using Glider::Glider;

    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 delta) override { onDrag.Raise(delta); }
    void OnDragEnd(Vec2 velocity) override;

    Event<Vec2> onDrag;
    Event<> onRelease;

private:
    bool inertia = false;
};

class ScrollItem : public Glider {
    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER horizontal)
    Q_PROPERTY(bool draggable MEMBER draggable)
    Q_PROPERTY(float snap MEMBER snap)
    Q_PROPERTY(float scroll READ Scroll NOTIFY scrollChanged)
    Q_PROPERTY(float maxScroll READ MaxScroll NOTIFY scrollChanged)

public:
    explicit ScrollItem(QQuickItem* parent = nullptr);

    QQuickItem* Content() const { return content; }
    float Scroll() const { return scroll; }
    float MaxScroll() const;
    void SetScroll(float value);
    Tween GlideTo(float end, float duration);
    /// The part of a point or a size that lies along the scrolling.
    float Along(QPointF point) const { return static_cast<float>(horizontal ? point.x() : point.y()); }

    bool TakesDrag(Vec2 travel) const override;
    void OnTouch() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd(Vec2 velocity) override;
    bool OnWheel(float distance) override;

    Event<> onScroll;

Q_SIGNALS:
    void scrollChanged();

private:
    void componentComplete() override;
    void Refit();
    /// How far a movement of the pointer scrolls.
    float ScrollFor(Vec2 movement) const { return Along(FromScreen({}) - FromScreen(movement)); }
    float Snapped(float value) const;

    QPointer<QQuickItem> content;
    float scroll = 0;
    float snap = 0;
    bool horizontal = false;
    bool draggable = true;
};

}  // namespace Tessal
