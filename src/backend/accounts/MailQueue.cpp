/*
 * Takes password-reset mail off the caller's thread. Add queues a callback, one preparer thread
 * runs it, and the resulting mail is either sent there or, with SMTP, kept as a file whose path
 * goes to the sender threads. All of them share one mutex and one condition variable with
 * differing wait conditions, hence notify_all throughout. Stopping runs in the same order: the
 * preparer drains its queue first, then the senders drain theirs.
 */
#include "backend/accounts/MailQueue.h"

#include <chrono>

#include "base/Log.h"

namespace Tessal {
namespace {

/// How often mail whose link has expired is looked for.
constexpr auto PruneInterval = std::chrono::minutes(5);

}  // namespace

MailQueue::MailQueue(const Mailer& mailer, TimeSpan lifetime) : mailer(mailer), lifetime(lifetime) {
    mailer.Prune(lifetime, DateTime::UtcNow());
    if (mailer.UsesSmtp()) {
        // No thread runs yet, so `unsent` is filled without the lock.
        for (std::filesystem::path& file : mailer.KeptMails()) unsent.push_back(std::move(file));
        if (!unsent.empty()) Log::Info("Sending {} mails that were left unsent at the last stop", unsent.size());
        for (std::size_t i = 0; i < NumSenders; ++i) senders.emplace_back([this] { Send(); });
    }
    preparer = std::thread([this] { Prepare(); });
}

MailQueue::~MailQueue() {
    // Multiplying before the cast keeps fractions: 1.5 seconds become 1500 milliseconds. Time
    // spent waiting for the mutex counts against the deadline too.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<std::int64_t>(StopWait.TotalSeconds() * 1000));
    std::unique_lock lock(mutex);
    isStopping = true;
    changed.notify_all();
    // Without SMTP there are no senders, so the preparer's end is enough.
    const bool isDone = changed.wait_until(
        lock, deadline, [&] { return isPrepared && (senders.empty() || (unsent.empty() && numSending == 0)); });
    if (!isDone) {
        Log::Warning(
            "Stopping with {} reset requests not yet taken and {} mails not yet sent; the mails wait in the "
            "outbox for the next start",
            waiting.size(), unsent.size() + numSending);
    }
    // An empty queue lets the preparer leave after the callback it is running. The lock must be
    // released before joining, since both kinds of thread need it to finish.
    waiting.clear();
    isAbandoned = true;
    changed.notify_all();
    lock.unlock();
    preparer.join();
    for (std::thread& sender : senders) sender.join();
}

bool MailQueue::Add(std::function<std::optional<Mail>()> prepare) {
    {
        const std::lock_guard lock(mutex);
        if (waiting.size() >= MaxWaiting) {
            Log::Error("{} mails are waiting to be sent, so one more was dropped", waiting.size());
            return false;
        }
        waiting.push_back(std::move(prepare));
    }
    changed.notify_all();
    return true;
}

void MailQueue::Prepare() {
    std::unique_lock lock(mutex);
    for (;;) {
        // False means the interval passed with nothing to do. A stop request alone does not end
        // the loop; requests still queued are prepared first.
        if (!changed.wait_for(lock, PruneInterval, [&] { return isStopping || !waiting.empty(); })) {
            lock.unlock();
            mailer.Prune(lifetime, DateTime::UtcNow());
            lock.lock();
            continue;
        }
        if (waiting.empty()) break;
        const std::function<std::optional<Mail>()> prepare = std::move(waiting.front());
        waiting.pop_front();
        // Callbacks and mail work run unlocked, so Add need not wait for them.
        lock.unlock();
        std::optional<std::filesystem::path> kept;
        try {
            if (const std::optional<Mail> mail = prepare()) {
                if (mailer.UsesSmtp()) {
                    kept = mailer.Keep(*mail, DateTime::UtcNow());
                } else {
                    mailer.Send(*mail, DateTime::UtcNow());
                }
            }
        } catch (const std::exception& error) {
            Log::Error("Could not send a password-reset mail: {}", error.what());
        }
        lock.lock();
        if (kept) unsent.push_back(std::move(*kept));
        changed.notify_all();
    }
    // Tells the senders that no further file will come.
    isPrepared = true;
    changed.notify_all();
}

void MailQueue::Send() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return isAbandoned || !unsent.empty() || isPrepared; });
        if (isAbandoned || unsent.empty()) return;
        const std::filesystem::path file = std::move(unsent.front());
        unsent.pop_front();
        // Raised under the same lock as the pop, so the destructor cannot mistake a mail in hand
        // for a finished queue.
        ++numSending;
        lock.unlock();
        try {
            mailer.SendKept(file, isAbandoned);
        } catch (const std::exception& error) {
            if (!isAbandoned)
                Log::Error("Could not send a password-reset mail, which waits in the outbox for the next start: {}",
                           error.what());
        }
        lock.lock();
        --numSending;
        changed.notify_all();
    }
}

}  // namespace Tessal
