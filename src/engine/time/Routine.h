#pragma once

#include <coroutine>
#include <functional>

#include "base/Task.h"
#include "engine/time/Tween.h"

namespace Tessal {

/// What a routine can co_await, besides another routine, a task or a tween. Every wait but EndOfFrame and a condition
/// that already holds lasts at least a frame.
struct Wait {
    enum class Kind { Seconds, RealSeconds, Frames, EndOfFrame, Until };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition = {};
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}
/// Ends in the same frame, after layout.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

/// A coroutine on the frame clock. It does nothing until a component starts it or another routine awaits it, and it
/// stops at its next wait once that component is disabled, or the object whose method it is has gone.
/// Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard("a routine does nothing until it is started or awaited")]] Routine {
public:
    struct Promise;
    using NeedsStarting = void;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineHandle;
    std::coroutine_handle<Promise> handle;
};

struct Routine::Promise : Detail::OwnedCoroutine {
    struct Pause : std::suspend_always {
        bool await_ready() const noexcept { return over; }
        bool over;
    };
    template <class AwaitedTask>
    struct PauseForTask : Pause {
        auto await_resume() const { return task.await_resume(); }
        AwaitedTask task;
    };
    struct PauseForChild : Pause {
        void await_resume() const { parent.EndChild(); }
        Promise& parent;
    };

    using OwnedCoroutine::OwnedCoroutine;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait next);
    Pause await_transform(Tween tween);
    PauseForChild await_transform(Routine routine);
    template <std::derived_from<AnyTask> AwaitedTask>
    PauseForTask<AwaitedTask> await_transform(AwaitedTask task) {
        return {WaitFor(task), task};
    }

    Pause WaitFor(const AnyTask& task);
    void EndChild();

    Wait wait;
    int waitingSinceFrame = 0;
    Routine child;
    std::exception_ptr error;
};

/// A started routine. It may be dropped, and does nothing once the routine has ended.
class RoutineHandle {
public:
    enum class Stage { Update, EndOfFrame };

    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;
    /// Under a cover a routine holds at its wait, and the time it waits for holds with it; this one, which a flow in
    /// sight waits on, goes on.
    RoutineHandle RunsUnderCover() const;

    /// For Component: runs `routine` up to its first wait, then on for as long as `lease` lasts.
    static RoutineHandle Start(Routine routine, Owner lease);
    /// For the frame loop.
    static void StepAll(Stage stage);
    static void StopAll();

private:
    struct Run;
    static std::vector<std::unique_ptr<Run>>& Runs();

    Ref<Run> run;
};

}  // namespace Tessal

template <class... Args>
struct std::coroutine_traits<Tessal::Routine, Args...>
    : Tessal::Detail::CheckedCoroutine<Tessal::Routine::Promise, Args...> {};
