#include "base/MainQueue.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "base/Log.h"
#include "base/MainQueueTickets.h"

namespace Tessal::MainQueue {
namespace {

struct Posted {
    std::uint64_t ticket;
    std::function<void()> action;
};

struct Queue {
    std::mutex mutex;
    std::condition_variable jobEnded;
    std::vector<Posted> posted;
    std::uint64_t nextTicket = 0;
    int runningJobs = 0;

    // The main thread's alone.
    double now = 0;
    std::multimap<double, std::function<void()>> timers;
    /// Set by a wait for the workers: the next pump runs only the work whose ticket lies below it.
    std::optional<std::uint64_t> heldFrom;
};

/// Never destroyed: that would drop waiting tasks after what they refer to is gone.
Queue& TheQueue() {
    static auto* queue = new Queue;
    return *queue;
}

/// All that is posted, or only what was begun before `heldFrom`.
std::vector<Posted> TakePosted(std::optional<std::uint64_t> heldFrom = std::nullopt) {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    if (!heldFrom) return std::exchange(queue.posted, {});
    std::vector<Posted> taken;
    std::erase_if(queue.posted, [&](Posted& entry) {
        if (entry.ticket >= *heldFrom) return false;
        taken.push_back(std::move(entry));
        return true;
    });
    return taken;
}

/// Blocks until something is posted or no job is running, and tells which.
bool WaitForPosted() {
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    queue.jobEnded.wait(lock, [&] { return !queue.posted.empty() || queue.runningJobs == 0; });
    return !queue.posted.empty();
}

}  // namespace

std::uint64_t BeginJob() {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    ++queue.runningJobs;
    return queue.nextTicket++;
}

void EndJob(std::uint64_t ticket, std::function<void()> onMainThread) {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    queue.posted.push_back({ticket, std::move(onMainThread)});
    --queue.runningJobs;
    queue.jobEnded.notify_all();
}

void Post(std::function<void()> action) {
    EndJob(BeginJob(), std::move(action));
}

void After(double seconds, std::function<void()> action) {
    TheQueue().timers.emplace(TheQueue().now + seconds, std::move(action));
}

void Pump(double elapsedSeconds) {
    // Sums of frame times fall a hair short of the round figure that they stand for.
    constexpr double Tolerance = 1e-6;
    Queue& queue = TheQueue();
    queue.now += elapsedSeconds;

    std::vector<Posted> due = TakePosted(std::exchange(queue.heldFrom, std::nullopt));
    std::ranges::sort(due, {}, &Posted::ticket);
    while (!queue.timers.empty() && queue.timers.begin()->first <= queue.now + Tolerance) {
        due.push_back({0, std::move(queue.timers.begin()->second)});
        queue.timers.erase(queue.timers.begin());
    }
    for (Posted& entry : due) Log::Guarded(std::exchange(entry.action, nullptr));
}

void WaitForWorkers() {
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    queue.jobEnded.wait(lock, [&] { return queue.runningJobs == 0; });
    // Work given between this wait and the pump, as by a tap that the frame handles first, may end before the pump or
    // after it, as the threads happen to run. It waits for the next frame, whose wait sees it ended.
    queue.heldFrom = queue.nextTicket;
}

void RunUntilDone(const AnyTask& task, double limitSeconds) {
    Queue& queue = TheQueue();
    const double deadline = queue.now + limitSeconds;
    while (!task.IsDone()) {
        if (WaitForPosted()) {
            Pump(0);
        } else if (!queue.timers.empty() && queue.timers.begin()->first <= deadline) {
            Pump(std::max(0.0, queue.timers.begin()->first - queue.now));
        } else {
            throw std::runtime_error("Waited for a task that does not end");
        }
    }
}

void Clear() {
    // A dropped task's clean-up may post again.
    while (!TakePosted().empty() || !std::exchange(TheQueue().timers, {}).empty()) continue;
    TheQueue().heldFrom.reset();
}

}  // namespace Tessal::MainQueue

namespace Tessal {

void RepeatingTimer::Start(double intervalSeconds, std::function<void()> action) {
    Stop();
    running = true;
    Schedule(intervalSeconds, std::move(action));
}

void RepeatingTimer::Stop() {
    running = false;
    ExpireRefs();
}

void RepeatingTimer::Schedule(double intervalSeconds, std::function<void()> action) {
    MainQueue::After(intervalSeconds, [this, run = Owner(this), intervalSeconds, action = std::move(action)] {
        if (!run) return;
        Schedule(intervalSeconds, action);
        action();
    });
}

}  // namespace Tessal
