#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Tessal {

struct PasswordCheckLimits {
    /// Checks that run side by side. Each is bound more by the memory's speed than by a processor's, so more at once
    /// add few checks a second and slow every other request.
    std::size_t atOnce = 2;
    /// Checks that may wait for one of them.
    std::size_t waiting = 8;
    /// Checks under way or waiting from one address.
    std::size_t perAddress = 4;
};

/// Where passwords are hashed and checked: on threads of its own, at a lower priority than the workers, since each
/// check keeps a processor busy for tens of milliseconds with 19 MiB. A few run at once and only a few more may wait;
/// past that, or past what one address may have under way, a check is refused at once, before it has cost anything.
/// The worker that asks waits for its check, so no more workers wait on password checks than may be admitted, and the
/// rest of them, with the players who are signed in, never do. Safe on any thread.
class PasswordChecks {
public:
    using Limits = PasswordCheckLimits;

    /// A place among the checks, held from before the account is read until its outcome is stored.
    class Place {
    public:
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        /// Runs `check` on one of the threads of the checks, and gives what it gives or throws what it throws.
        template <class Check>
        auto Run(Check check) -> decltype(check()) {
            std::optional<decltype(check())> result;
            checks.RunOnPool([&] { result.emplace(check()); });
            return std::move(*result);
        }

    private:
        friend class PasswordChecks;
        Place(PasswordChecks& checks, std::string caller) : checks(checks), caller(std::move(caller)) {}

        PasswordChecks& checks;
        std::string caller;
    };

    explicit PasswordChecks(Limits limits = {});
    PasswordChecks(const PasswordChecks&) = delete;
    PasswordChecks& operator=(const PasswordChecks&) = delete;
    ~PasswordChecks();

    /// Throws ResourceExhausted, saying to try again, when the checks are full or `caller` has its share of them. An
    /// empty `caller` is bounded by the whole only.
    Place Admit(std::string_view caller);

private:
    /// Blocks until `work` has run on a thread of the pool; rethrows what it threw.
    void RunOnPool(const std::function<void()>& work);
    void Serve();

    struct Job {
        const std::function<void()>* work;
        std::exception_ptr error;
        bool done = false;
    };

    Limits limits;
    std::mutex mutex;
    std::condition_variable jobAdded;
    std::condition_variable jobDone;
    std::deque<Job*> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
    std::size_t numAdmitted = 0;
    std::map<std::string, std::size_t, std::less<>> admittedFrom;
    /// Refusals are logged once a minute at most, since a flood of them is what they refuse.
    std::chrono::steady_clock::time_point lastFullLogged{};
};

}  // namespace Tessal
