#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Tessal {

struct PasswordCheckLimits {
    /// Checks that run side by side.
    std::size_t atOnce = 4;
    /// Checks that may wait for one of them.
    std::size_t waiting = 4;
    /// Checks under way or waiting from one address.
    std::size_t perAddress = 4;
};

/// Where passwords are hashed and checked. Each check takes tens of milliseconds of a processor and 19 MiB, and holds
/// the worker that asked for it, so only a few run at once and only a few more may wait: past that, or past what one
/// address may have under way, a check is refused at once, before it has cost anything. The rest of the workers, and
/// so the players who are signed in, never wait behind password checks. Safe on any thread.
class PasswordChecks {
public:
    using Limits = PasswordCheckLimits;

    /// A place among the checks, held from before the account is read until its outcome is stored.
    class Place {
    public:
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        /// Runs `check` once fewer than `atOnce` others run.
        template <class Check>
        auto Run(Check check) -> decltype(check()) {
            const Turn turn(checks);
            return check();
        }

    private:
        friend class PasswordChecks;
        Place(PasswordChecks& checks, std::string caller) : checks(checks), caller(std::move(caller)) {}

        PasswordChecks& checks;
        std::string caller;
    };

    explicit PasswordChecks(Limits limits = {}) : limits(limits) {}

    /// Throws ResourceExhausted, saying to try again, when the checks are full or `caller` has its share of them. An
    /// empty `caller` is bounded by the whole only.
    Place Admit(std::string_view caller);

    Limits Bounds() const { return limits; }

private:
    class Turn {
    public:
        explicit Turn(PasswordChecks& checks);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

    private:
        PasswordChecks& checks;
    };

    Limits limits;
    std::mutex mutex;
    std::condition_variable turnEnded;
    std::size_t numAdmitted = 0;
    std::size_t numRunning = 0;
    std::map<std::string, std::size_t, std::less<>> admittedFrom;
    /// Refusals are logged once a minute at most, since a flood of them is what they refuse.
    std::chrono::steady_clock::time_point lastFullLogged{};
};

}  // namespace Tessal
