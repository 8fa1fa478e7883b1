#include "base/MainQueue.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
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
};

/// Never destroyed: that would drop waiting tasks after what they refer to is gone.
Queue& TheQueue() {
    static auto* queue = new Queue;
    return *queue;
}

std::vector<Posted> TakePosted() {
    const std::scoped_lock lock(TheQueue().mutex);
    return std::exchange(TheQueue().posted, {});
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

    std::vector<Posted> due = TakePosted();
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
