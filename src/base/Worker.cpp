/*
 * Runs jobs on a fixed set of threads and hands their follow-ups to the main queue. Submit queues
 * a job with its ticket under the mutex. A Serve loop takes it out and runs it unlocked, so that
 * other threads can go on.
 */
#include "base/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/MainQueueTickets.h"

namespace Tessal {

struct Worker::Threads {
    struct Job {
        std::uint64_t ticket;
        std::function<void()> work;
        std::function<void()> onMainThread;
    };

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while jobs remain, so the queue is drained
        // first.
        while (jobAdded.wait(lock, stop, [&] { return !jobs.empty(); })) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            std::exchange(job.work, nullptr)();
            MainQueue::EndJob(job.ticket, std::move(job.onMainThread));
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
    // Declared last, so the threads are joined before the queue and mutex go.
    std::vector<std::jthread> pool;
};

Worker::Worker(int count) : threads(std::make_unique<Threads>()) {
    for (int i = 0; i < count; ++i) {
        threads->pool.emplace_back([shared = threads.get()](const std::stop_token& stop) { shared->Serve(stop); });
    }
}

Worker::~Worker() = default;

Worker& Worker::Shared() {
    static Worker pool(3);
    return pool;
}

void Worker::Submit(std::function<void()> work, std::function<void()> onMainThread) {
    const std::scoped_lock lock(threads->mutex);
    threads->jobs.push_back({MainQueue::BeginJob(), std::move(work), std::move(onMainThread)});
    threads->jobAdded.notify_one();
}

}  // namespace Tessal
