/*
 * Runs coroutines that pause for a wait, a tween, a task or a child routine. Start puts a Run on a
 * shared list and resumes the routine up to its first pause. StepAll then goes through the list at
 * each stage, and Advance resumes what is due, from the innermost child outwards. What a routine
 * waits for is kept in its promise, where WaitIsOver and Hold find it. Runs that have ended stay
 * listed until the end-of-frame stage.
 */
#include "engine/time/Routine.h"

#include "base/Log.h"
#include "engine/scene/Rest.h"
#include "engine/time/Time.h"

namespace Tessal {
namespace {

using Stage = RoutineHandle::Stage;

bool WaitIsOver(const Routine::Promise& routine, Stage stage) {
    const Wait& wait = routine.wait;
    // A wait for the end of the frame is looked at only in that stage, and the other kinds only
    // outside it.
    if ((wait.kind == Wait::Kind::EndOfFrame) != (stage == Stage::EndOfFrame)) return false;
    // Waits for time or frames need at least one new frame, so even a wait of 0 seconds pauses
    // until the next.
    const int frames = Time::FrameCount() - routine.waitingSinceFrame;
    switch (wait.kind) {
        case Wait::Kind::Seconds: return frames > 0 && Time::Now() + Time::Tolerance >= wait.amount;
        case Wait::Kind::RealSeconds: return frames > 0 && Time::RealNow() + Time::Tolerance >= wait.amount;
        case Wait::Kind::Frames: return frames > 0 && frames >= wait.amount;
        case Wait::Kind::EndOfFrame: return true;
        case Wait::Kind::Until: return wait.condition();
    }
    return false;
}

void Report(const std::exception_ptr& error) {
    try {
        // The error is rethrown just to tell its type: a dropped task ends a routine without a log
        // entry. It is null when nothing was thrown.
        if (error) std::rethrow_exception(error);
    } catch (const TaskDropped&) {
    } catch (...) {
        Log::Error("{}", Log::Describe(error));
    }
}

}  // namespace

Routine Routine::Promise::get_return_object() {
    Routine routine;
    routine.handle = std::coroutine_handle<Promise>::from_promise(*this);
    return routine;
}

Routine::Promise::Pause Routine::Promise::await_transform(Wait next) {
    wait = std::move(next);
    waitingSinceFrame = Time::FrameCount();
    // A duration becomes the time at which it ends: 2 seconds at time 10 are stored as 12. Frames
    // stay a count, compared with `waitingSinceFrame`.
    if (wait.kind == Wait::Kind::Seconds) wait.amount += Time::Now();
    if (wait.kind == Wait::Kind::RealSeconds) wait.amount += Time::RealNow();
    return {{}, wait.kind == Wait::Kind::Until && wait.condition()};
}

Routine::Promise::Pause Routine::Promise::await_transform(Tween tween) {
    // The tween is captured by value, since the condition outlives this call.
    return await_transform(Until([tween] { return !tween.IsActive(); }));
}

Routine::Promise::Pause Routine::Promise::WaitFor(const AnyTask& task) {
    return await_transform(Until([task] { return task.IsDone(); }));
}

Routine::Promise::PauseForChild Routine::Promise::await_transform(Routine routine) {
    child = std::move(routine);
    // The child runs at once up to its first pause. One that is already done, or has no coroutine,
    // needs no wait.
    if (child.handle) child.handle.resume();
    return {{{}, !child.handle || child.handle.done()}, *this};
}

void Routine::Promise::EndChild() {
    // The child leaves the promise first, so Advance no longer finds it even if its error is
    // thrown on into the parent.
    const Routine ended = std::move(child);
    if (ended.handle && ended.handle.promise().error) std::rethrow_exception(ended.handle.promise().error);
}

struct RoutineHandle::Run : Tracked {
    bool IsRunning() const { return !stopped && lease; }

    /// Resumes the innermost routine if its wait is over, and then each outer one whose child has ended.
    /// Tells whether `outer` has ended.
    bool Advance(const Routine& outer, Stage stage) {
        Routine::Promise& promise = outer.handle.promise();
        // An expired owner at any depth that is reached stops the whole run, not just that
        // routine.
        if (promise.owner.Expired()) stopped = true;
        if (stopped) return false;
        const bool due = promise.child.handle ? Advance(promise.child, stage) : WaitIsOver(promise, stage);
        // Checked again, since the child or the condition that just ran may have stopped this run.
        if (!due || !IsRunning()) return false;
        outer.handle.resume();
        return outer.handle.done();
    }

    /// Whether its component, or the object whose method it is, lies under a cover.
    bool Resting() const {
        if (underCover) return false;
        if (lease && Rest::HoldsOwner(*lease)) return true;
        const Owner& owner = routine.handle.promise().owner;
        return owner && Rest::HoldsOwner(*owner);
    }

    /// Holds the innermost wait where it is for this frame: the time that it has left stays as it was.
    void Hold() const {
        Routine::Promise* promise = &routine.handle.promise();
        while (promise->child.handle && !promise->child.handle.done()) promise = &promise->child.handle.promise();
        Wait& wait = promise->wait;
        if (wait.kind == Wait::Kind::Seconds) wait.amount += Time::Delta();
        if (wait.kind == Wait::Kind::RealSeconds) wait.amount += Time::RealDelta();
        // Moving the start along with the frame count keeps the number of frames waited as it was.
        ++promise->waitingSinceFrame;
    }

    void End(const std::exception_ptr& error) {
        stopped = true;
        Report(error);
    }

    Routine routine;
    Owner lease;
    bool stopped = false;
    bool underCover = false;
};

std::vector<std::unique_ptr<RoutineHandle::Run>>& RoutineHandle::Runs() {
    static std::vector<std::unique_ptr<Run>> runs;
    return runs;
}

bool RoutineHandle::IsRunning() const {
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (run) run->stopped = true;
}

RoutineHandle RoutineHandle::RunsUnderCover() const {
    if (run) run->underCover = true;
    return *this;
}

RoutineHandle RoutineHandle::Start(Routine routine, Owner lease) {
    if (!routine.handle) return {};
    // Each Run has its own allocation, so this reference and the handle's pointer hold when the
    // routine starts others and the list grows.
    Run& run = *Runs().emplace_back(std::make_unique<Run>());
    run.routine = std::move(routine);
    run.lease = std::move(lease);

    const auto coroutine = run.routine.handle;
    coroutine.resume();
    if (coroutine.done()) run.End(coroutine.promise().error);

    RoutineHandle handle;
    handle.run = &run;
    return handle;
}

void RoutineHandle::StepAll(Stage stage) {
    auto& runs = Runs();
    // The count is taken first, so routines started during this pass wait for the next one.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        try {
            if (!run.IsRunning()) continue;
            if (run.Resting()) {
                // Only one stage holds the wait, or a frame's time would be added more than once.
                if (stage == Stage::Update) run.Hold();
                continue;
            }
            if (run.Advance(run.routine, stage)) run.End(run.routine.handle.promise().error);
        } catch (...) {
            // An Until condition that throws ends its own run here, and the others still get their
            // step.
            run.End(std::current_exception());
        }
    }
    if (stage != Stage::EndOfFrame) return;

    // Freed only once they are off the list, since the destructor of a routine's local may start another.
    std::vector<std::unique_ptr<Run>> ended;
    for (auto& run : runs) {
        // Moving a run out leaves a null in the list, which the erase below removes.
        if (!run->IsRunning()) ended.push_back(std::move(run));
    }
    if (!ended.empty()) std::erase(runs, nullptr);
}

void RoutineHandle::StopAll() {
    // The list is emptied before its runs are destroyed, so a routine that a destructor starts
    // goes onto the new list.
    std::exchange(Runs(), {});
}

}  // namespace Tessal
