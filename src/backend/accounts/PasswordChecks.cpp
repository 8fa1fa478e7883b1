#include "backend/accounts/PasswordChecks.h"

#include <algorithm>
#include <chrono>

#include <sys/resource.h>
#include <unistd.h>

#include "base/Log.h"
#include "protocol/Status.h"

namespace Tessal {
namespace {

/// A nice value: the scheduler gives such a thread a small share of a processor that others want.
constexpr int LowerPriority = 10;

}  // namespace

PasswordChecks::Place PasswordChecks::Admit(std::string_view caller) {
    const std::lock_guard lock(mutex);
    const auto from = admittedFrom.find(caller);
    const bool isFull = numAdmitted >= limits.atOnce + limits.waiting;
    if (isFull || (!caller.empty() && from != admittedFrom.end() && from->second >= limits.perAddress)) {
        const auto now = std::chrono::steady_clock::now();
        if (isFull && now - lastFullLogged > std::chrono::minutes(1)) {
            lastFullLogged = now;
            Log::Info("Password checks are refused: {} are under way or waiting, as many as may be", numAdmitted);
        }
        throw CloudError(StatusCode::ResourceExhausted, "The server is busy checking passwords; try again in a moment");
    }
    ++numAdmitted;
    if (!caller.empty()) ++admittedFrom[std::string(caller)];
    return Place(*this, std::string(caller));
}

PasswordChecks::Place::~Place() {
    const std::lock_guard lock(checks.mutex);
    --checks.numAdmitted;
    if (caller.empty()) return;
    const auto from = checks.admittedFrom.find(caller);
    if (--from->second == 0) checks.admittedFrom.erase(from);
}

PasswordChecks::PasswordChecks(Limits limits) : limits(limits) {
    for (std::size_t i = 0; i < std::max<std::size_t>(limits.atOnce, 1); ++i) threads.emplace_back([this] { Serve(); });
}

PasswordChecks::~PasswordChecks() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    jobAdded.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void PasswordChecks::RunOnPool(const std::function<void()>& work) {
    Job job{&work, nullptr};
    std::unique_lock lock(mutex);
    jobs.push_back(&job);
    jobAdded.notify_one();
    jobDone.wait(lock, [&] { return job.done; });
    if (job.error) std::rethrow_exception(job.error);
}

void PasswordChecks::Serve() {
    // Below the workers, so that a crowd of checks slows other checks and not the players' requests. A thread may
    // lower its own priority without any right to do so.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LowerPriority);
    std::unique_lock lock(mutex);
    for (;;) {
        jobAdded.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        Job* job = jobs.front();
        jobs.pop_front();
        lock.unlock();
        try {
            (*job->work)();
        } catch (...) {
            job->error = std::current_exception();
        }
        lock.lock();
        job->done = true;
        jobDone.notify_all();
    }
}

}  // namespace Tessal
