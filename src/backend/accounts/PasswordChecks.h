#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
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
    /// Far longer than a check takes, even at a low priority on a busy machine: a checker that has not answered by
    /// then is stuck, as a process forked while another thread held a lock that it needs can be, and is replaced.
    std::chrono::milliseconds mostCheckTime = std::chrono::seconds(5);
};

/// Where passwords are hashed and checked: in processes of their own, at a lower priority than the workers, since
/// each check keeps a processor busy for tens of milliseconds with 19 MiB that it maps and gives back. Mapped in this
/// process, that memory would hold up every thread that maps or unmaps memory meanwhile, and so every request. A few
/// checks run at once and only a few more may wait; past that, or past what one address may have under way, a check
/// is refused at once, before it has cost anything. The worker that asks waits for its check, so no more workers
/// wait on password checks than may be admitted, and the rest of them, with the players who are signed in, never do.
/// Safe on any thread.
class PasswordChecks {
    struct Job;

public:
    using Limits = PasswordCheckLimits;

    /// A place among the checks, held from before the account is read until its outcome is stored.
    class Place {
    public:
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        /// What `Secrets::HashPassword` and `Secrets::VerifyPassword` give, worked out in a checking process. Throws
        /// ResourceExhausted, saying to try again, when the place has been given to another address meanwhile.
        std::string Hash(std::string_view password);
        bool Verify(std::string_view hash, std::string_view password);

    private:
        friend class PasswordChecks;
        /// Under the checks' lock.
        Place(PasswordChecks& checks, std::string caller);

        PasswordChecks& checks;
        std::string caller;
        /// Set once a checker has taken its question, after which it is never given away.
        bool hasBegun = false;
        /// Set when its address gave it to another; it then counts for nothing.
        bool isGivenAway = false;
        /// Its question, while it waits for a checker.
        Job* job = nullptr;
    };

    explicit PasswordChecks(Limits limits = {});
    PasswordChecks(const PasswordChecks&) = delete;
    PasswordChecks& operator=(const PasswordChecks&) = delete;
    ~PasswordChecks();

    /// Throws ResourceExhausted, saying to try again, when `caller` has its share of the checks, or when they are full
    /// and no address has at least two more of them than `caller`; else the address with the most gives up its latest
    /// place whose check has not begun, so that however fast some addresses ask, others still get their turns. An
    /// empty `caller` is bounded by the whole only.
    Place Admit(std::string_view caller);

private:
    /// What is sent to a checking process, and what it answers.
    struct Job {
        Place* place;
        std::string question;
        std::string answer;
        std::exception_ptr error;
        bool done = false;
    };

    /// A process that checks one password at a time, over a socket that only it and this object hold.
    struct Checker {
        int socket = -1;
        int processId = 0;
    };

    /// Blocks until a checking process has answered `question`; throws when none could.
    std::string Ask(Place& place, std::string question);
    /// Under the lock: gives a place of the address that holds the most to `caller`, if it holds two more.
    bool TakePlaceFor(std::string_view caller);
    void Serve(std::size_t index);
    static Checker StartChecker(std::chrono::milliseconds mostCheckTime);
    static void StopChecker(Checker& checker);

    Limits limits;
    std::mutex mutex;
    std::condition_variable jobAdded;
    std::condition_variable jobDone;
    std::deque<Job*> jobs;
    bool stopping = false;
    std::vector<Checker> checkers;
    std::vector<std::thread> threads;
    std::size_t numAdmitted = 0;
    std::map<std::string, std::size_t, std::less<>> admittedFrom;
    /// In the order they were admitted.
    std::vector<Place*> places;
    /// Refusals are logged once a minute at most, since a flood of them is what they refuse.
    std::chrono::steady_clock::time_point lastFullLogged{};
};

}  // namespace Tessal
