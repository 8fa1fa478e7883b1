#pragma once

#include <functional>
#include <memory>

#include "base/Task.h"

namespace Tessal {

/// Threads for work that would stall a frame. With one thread, jobs run in the order they were given.
class Worker {
public:
    explicit Worker(int threads = 1);
    /// Finishes the jobs already given.
    ~Worker();

    /// The pool for short jobs that have no order.
    static Worker& Shared();

    /// Runs `job` on one of the threads. The task ends on the main thread, with what the job returned or threw. The job
    /// must not touch records, Refs or events.
    template <class Job>
    auto Run(Job job) {
        using Result = std::invoke_result_t<Job&>;
        struct Outcome {
            std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> value;
            std::exception_ptr error;
        };
        auto outcome = std::make_shared<Outcome>();
        Promise<Result> promise;
        Submit(
            [outcome, job = std::move(job)]() mutable {
                try {
                    if constexpr (std::is_void_v<Result>) {
                        job();
                    } else {
                        outcome->value.emplace(job());
                    }
                } catch (...) {
                    outcome->error = std::current_exception();
                }
            },
            [outcome, promise] {
                if (outcome->error) return promise.Fail(outcome->error);
                if constexpr (std::is_void_v<Result>) {
                    promise.Resolve();
                } else {
                    promise.Resolve(std::move(*outcome->value));
                }
            });
        return promise.GetTask();
    }

private:
    void Submit(std::function<void()> work, std::function<void()> onMainThread);

    struct Threads;
    std::unique_ptr<Threads> threads;
};

}  // namespace Tessal
