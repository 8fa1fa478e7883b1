/*
 * Ends tasks and wakes whatever waits for them. A coroutine's promise or the last copy of a
 * Promise calls Finish on the shared state, which runs the continuations that WhenDone and
 * ResumeWhenDone queued there. A failure stays in that state until somebody asks for it. Nothing
 * here takes a lock, so a state belongs to one thread.
 */
#include "base/Task.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/MainQueue.h"

namespace Tessal {
namespace Detail {

TaskState::~TaskState() {
    if (!error || errorSeen) return;
    try {
        std::rethrow_exception(error);
    } catch (const TaskDropped&) {
    } catch (...) {
        Log::Error("{}", Log::Describe(error));
    }
}

void TaskState::Finish() {
    if (std::exchange(done, true)) return;
    if (!succeeded && !error) error = std::make_exception_ptr(TaskDropped{});
    // The list is moved out first, so a continuation can safely use this state while the loop
    // runs.
    for (const auto& continuation : std::exchange(continuations, {})) Log::Guarded(continuation);
}

void TaskState::RethrowFailure() {
    if (!done) throw std::logic_error("Asked for the result of a task that has not ended");
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

}  // namespace Detail

std::exception_ptr AnyTask::Error() const {
    if (!IsDone()) return nullptr;
    state->errorSeen = true;
    return state->error;
}

void AnyTask::WhenDone(std::function<void()> action) const {
    if (IsDone()) return action();
    state->continuations.push_back(std::move(action));
}

void AnyTask::ResumeWhenDone(std::coroutine_handle<> waiter, const Owner& owner) const {
    // The state runs its continuations, so it outlives this one. A waiter dropped with its owner would have been the
    // one to look at a failure: that failure goes with it.
    Detail::TaskState* awaited = state.get();
    state->continuations.emplace_back([waiter, owner, awaited] {
        if (!owner.Expired()) return waiter.resume();
        awaited->errorSeen = true;
        // Destroying the frame finishes the waiter's own task as dropped.
        waiter.destroy();
    });
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    std::exception_ptr firstError;
    // The tasks already run, so awaiting them in turn costs nothing: delays of 3 and 1 seconds end
    // after 3.
    for (const AnyTask& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<> Delay(double seconds) {
    Promise<> promise;
    MainQueue::After(seconds, [promise] { promise.Resolve(); });
    return promise.GetTask();
}

}  // namespace Tessal
