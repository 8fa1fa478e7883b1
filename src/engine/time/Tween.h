#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "engine/Callback.h"
#include "engine/time/Ease.h"

namespace Tessal {

enum class LoopType {
    Restart,
    /// There and back; each way counts as one loop.
    Yoyo,
    /// Each loop goes on from where the last one ended.
    Incremental,
};

/// A change over time, under way from the moment it is made. It reads its start value when its delay ends, and ends
/// with its target. This is only a handle: it may be dropped, and does nothing once the tween has ended.
/// A routine can co_await it.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `apply` each frame with the eased progress, which overshoots 0 to 1 for some eases and loops.
    /// `begin` runs once before, when the delay ends.
    static Tween Run(Owner target, float duration, std::function<void(float)> apply, std::function<void()> begin = {});

    /// Takes any value from what `get` gives to `end`.
    template <class T, class Get, class Set>
    static Tween To(Owner target, Get get, Set set, T end, float duration) {
        auto start = std::make_shared<T>();
        return Run(
            std::move(target), duration, [=](float t) { set(t == 1 ? end : Lerp(*start, end, t)); },
            [=] { *start = get(); });
    }

    /// Counts from one number to another.
    static Tween Value(Owner target, float from, float to, float duration, std::function<void(float)> set);
    static void KillAllOf(const Owner& target);

    Tween SetDelay(float seconds) const;
    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// A tween holds where it is while a cover hides its target; this one, which the game reads or a flow in sight
    /// waits on, goes on.
    Tween RunsUnderCover() const;

    /// Runs when the tween reaches its end, in a later step even at zero duration, but not when it is killed.
    template <class Self, class Action, class... Args>
    Tween OnComplete(Self* owner, Action action, Args... args) const {
        return OnComplete(Callback(owner, std::move(action), std::move(args)...));
    }
    Tween OnComplete(Callback callback) const;
    /// Runs when the delay ends.
    template <class Self, class Action>
    Tween OnStart(Self* owner, Action action) const {
        return OnStart(Callback(owner, std::move(action)));
    }
    Tween OnStart(Callback callback) const;

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end, and runs the completion callback.
    void Complete() const;

    /// For the frame loop.
    static void StepAll();
    static void KillAll();

private:
    struct State;
    static std::vector<std::unique_ptr<State>>& Running();

    Ref<State> state;
};

}  // namespace Tessal
