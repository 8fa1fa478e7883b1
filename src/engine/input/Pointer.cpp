/*
 * Holds pointer input as closures until Dispatch runs them in order, so targets are called from
 * there and not from whoever fed the input. A press makes the one Gesture, later moves go through
 * it, and a release, a cancel or another press ends it. The gesture begins as a possible tap on
 * the pressed target and may turn, once, into a drag by a target around the hit. Keyboard skips
 * the queue and sends its key events to the focused editor at once.
 */
#include "engine/input/Pointer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickWindow>
#include <deque>

#include "base/Log.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"

namespace Tessal {
namespace {

constexpr float DragThreshold = 24;
constexpr double VelocityWindow = 0.1;

/// Calls `visit` for `start` and the targets around it, innermost first, until it returns true; gives that target.
template <class Visit>
PointerTarget* Upwards(PointerTarget* start, Visit visit) {
    for (QQuickItem* item = start; item; item = item->parentItem()) {
        auto* target = qobject_cast<PointerTarget*>(item);
        if (target && target->IsInteractable() && visit(*target)) return target;
    }
    return nullptr;
}

/// One press, until its release.
class Gesture {
public:
    explicit Gesture(Vec2 position) : hit(PointerTarget::At(position)), start(position), last(position) {
        // The visitor returns false, so the walk goes on to the root and the interactable targets
        // on the way all hear the touch, even if none takes the press.
        Upwards(hit, [](PointerTarget& target) { return target.OnTouch(), false; });
        PointerTarget* target = PointerTarget::PressedAt(position);
        Stage::Get().DropFocusOutside(target);
        // A target that is not interactable still uses up the press: nothing further out gets it,
        // though a drag can still start from `hit`.
        if (!target || !target->IsInteractable()) return;
        pressed = target;
        target->OnPress(position);
    }

    void Move(Vec2 position) {
        const Vec2 delta = position - std::exchange(last, position);
        moves.push_back({Time::RealNow(), delta});
        if (dragged) return dragged->OnDrag(delta);

        const Vec2 travel = position - start;
        // With steps of 10 along one axis, travel is 10, 20, then 30, and only the third reaches
        // 24. If no target takes the drag then, each later move asks again with the new travel.
        if (travel.Length() >= DragThreshold && !(pressed && pressed->KeepsPress())) {
            dragged = Upwards(hit, [&](PointerTarget& target) { return target.TakesDrag(travel); });
        }
        if (dragged) {
            // The pressed target hears its release, without a tap, before the drag begins. The
            // first OnDrag gets the whole travel, 30 in that example, so the content catches up
            // with the pointer; later ones get just their own step.
            EndPress(false);
            dragged->OnDrag(travel);
        } else if (pressed) {
            pressed->OnMove(position);
        }
    }

    void End(bool released) {
        if (dragged) dragged->OnDragEnd(released ? Velocity() : Vec2{});
        // A tap needs the same target under the last position, still interactable. After a drag
        // `pressed` is already null, so this does nothing.
        EndPress(released && pressed && pressed->IsInteractable() && PointerTarget::PressedAt(last) == pressed);
    }

private:
    struct Movement {
        double time;
        Vec2 delta;
    };

    void EndPress(bool tapped) {
        // Cleared before the call, so a target hears of its release once.
        if (PointerTarget* target = std::exchange(pressed, nullptr)) target->OnRelease(last, tapped);
    }

    Vec2 Velocity() const {
        Vec2 travel;
        for (const Movement& move : moves) {
            // Steps of 5 and 7 within the window give 12 / 0.1 = 120. Older steps don't count, so
            // a pointer that rests before its release throws nothing.
            if (Time::RealNow() - move.time < VelocityWindow) travel += move.delta;
        }
        return travel / VelocityWindow;
    }

    // These turn null if a handler deletes the item during the gesture.
    QPointer<PointerTarget> hit;
    QPointer<PointerTarget> pressed;
    QPointer<PointerTarget> dragged;
    Vec2 start;
    Vec2 last;
    std::vector<Movement> moves;
};

std::deque<std::function<void()>> queued;
std::optional<Gesture> gesture;

void EndGesture(bool released) {
    // `gesture` is emptied first, so handlers that End calls find no gesture under way.
    if (auto ended = std::exchange(gesture, std::nullopt)) ended->End(released);
}

bool SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QQuickItem* editor = Stage::Get().FocusedEditor();
    if (!editor) return false;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(editor, &press);
    return true;
}

}  // namespace

void Pointer::Press(Vec2 position) {
    queued.emplace_back([position] {
        EndGesture(false);
        gesture.emplace(position);
    });
}

void Pointer::Move(Vec2 position) {
    queued.emplace_back([position] {
        if (gesture) gesture->Move(position);
    });
}

void Pointer::Release(Vec2 position) {
    // Brings the gesture to the place of release, which decides between a tap and a drag.
    Move(position);
    queued.emplace_back([] { EndGesture(true); });
}

void Pointer::Cancel() {
    queued.emplace_back([] { EndGesture(false); });
}

void Pointer::Wheel(Vec2 position, float distance) {
    queued.emplace_back(
        [=] { Upwards(PointerTarget::At(position), [&](PointerTarget& target) { return target.OnWheel(distance); }); });
}

void Pointer::Dispatch() {
    // Handlers may queue more input meanwhile: a deque keeps its front in place when it grows at
    // the back, and the loop runs the additions too.
    for (; !queued.empty(); queued.pop_front()) Log::Guarded(queued.front());
}

bool Keyboard::Type(std::string_view text) {
    return SendKey(Qt::Key_unknown, {}, ToQt(text));
}

bool Keyboard::Press(Key key) {
    switch (key) {
        case Key::Enter: return SendKey(Qt::Key_Return, {}, {});
        case Key::Tab: return SendKey(Qt::Key_Tab, {}, {});
        case Key::Backspace: return SendKey(Qt::Key_Backspace, {}, {});
        case Key::SelectAll: return SendKey(Qt::Key_A, Qt::ControlModifier, {});
    }
    return false;
}

}  // namespace Tessal
