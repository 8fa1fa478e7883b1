#pragma once

#include <functional>

#include "base/Task.h"

/// Work waiting for the main thread: results from workers, and timers. The frame loop pumps it once a frame, and is the
/// only source of its time, so timers follow a simulated clock as readily as the real one.
namespace Tessal::MainQueue {

/// Runs `action` at the next pump. Any thread may call this.
void Post(std::function<void()> action);
/// Runs `action` at the first later pump by which `seconds` have passed.
void After(double seconds, std::function<void()> action);

/// Moves the queue's clock on, then runs what was posted and the timers that are due. Exceptions are logged.
void Pump(double elapsedSeconds);
/// Blocks until no worker has anything left to do, and keeps the next pump to the work given before. Before each pump,
/// it makes a run repeatable: what is given in a frame ends in the next, however long it takes.
void WaitForWorkers();
/// Pumps until `task` has ended, skipping ahead to the next timer whenever nothing else is left. For tests, tools and
/// shutting down. Throws when nothing could end the task, or after `limitSeconds` of skipped time.
void RunUntilDone(const AnyTask& task, double limitSeconds = 600);
/// Forgets what is posted and every timer. Tasks that wait for them are dropped.
void Clear();

template <class T>
T Wait(const Task<T>& task) {
    RunUntilDone(task);
    return task.Result();
}

}  // namespace Tessal::MainQueue

namespace Tessal {

/// Calls an action on the main thread at a fixed interval, until it is stopped or destroyed. Missed ticks are not made
/// up for.
class RepeatingTimer : Tracked {
public:
    /// Replaces what was running.
    void Start(double intervalSeconds, std::function<void()> action);
    void Stop();
    bool IsRunning() const { return running; }

private:
    void Schedule(double intervalSeconds, std::function<void()> action);

    bool running = false;
};

}  // namespace Tessal
