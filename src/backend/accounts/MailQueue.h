#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "backend/accounts/Mailer.h"

namespace Tessal {

/// Runs the work that ends in a mail on a thread of its own, oldest first, so that no request waits for the database
/// or the mail server on its behalf, and a request takes as long whatever its work turns out to be. The mail is sent
/// over a few connections at once, so that a slow mail server holds up one mail, not all that follow it. Safe on any
/// thread.
///
/// With a mail server, each mail waits in the outbox until it has been sent: what a stop leaves unsent goes out after
/// the next start. Mail whose link has expired is removed from the outbox.
class MailQueue {
public:
    /// Work beyond this many waiting is dropped, so that a flood of requests cannot fill the memory.
    static constexpr std::size_t MaxWaiting = 10'000;
    static constexpr std::size_t NumSenders = 4;
    /// What a stop gives the mail server, and the work that is waiting, before it leaves the rest.
    static constexpr TimeSpan StopWait = TimeSpan::FromSeconds(3);

    /// Mail older than `lifetime` is of no use, and goes.
    MailQueue(const Mailer& mailer, TimeSpan lifetime);
    /// Gives the work that is waiting, and the mail not yet sent, `StopWait` before it returns.
    ~MailQueue();
    MailQueue(const MailQueue&) = delete;
    MailQueue& operator=(const MailQueue&) = delete;

    /// `prepare` must not throw; what it returns is sent. False when it was dropped.
    bool Add(std::function<std::optional<Mail>()> prepare);

private:
    void Prepare();
    void Send();

    const Mailer& mailer;
    TimeSpan lifetime;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<std::optional<Mail>()>> waiting;
    std::deque<std::filesystem::path> unsent;
    std::size_t numSending = 0;
    bool isStopping = false;
    bool isPrepared = false;
    std::atomic<bool> isAbandoned = false;
    std::thread preparer;
    std::vector<std::thread> senders;
};

}  // namespace Tessal
