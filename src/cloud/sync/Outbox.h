#pragma once

#include <deque>
#include <memory>

#include "base/Task.h"
#include "cloud/sync/CloudConnection.h"
#include "protocol/Write.h"

namespace Tessal {

class LocalStore;

/// Takes writes to the server: durably, in order, once, and for as long as it takes. Main thread only.
class Outbox : public std::enable_shared_from_this<Outbox> {
public:
    Outbox(std::shared_ptr<CloudConnection> connection, std::shared_ptr<LocalStore> store);

    /// Queues a batch for the signed-in account. Completes when it is durable on the device.
    Task<> Submit(std::vector<Write> writes);

    /// Tries now to send the account's writes. Completes when the server has answered all that were submitted before.
    Task<> Flush(CloudSession session);
    Task<> Flush() { return Flush(connection->RequireSession()); }

    /// Starts sending the signed-in account's writes, if anybody is signed in.
    void Resume();

    /// Drops the writes and the copies of a deleted account.
    Task<> Forget(std::string userId);

private:
    struct Waiter {
        CloudSession session;
        Promise<> promise;
    };

    Task<> ServeWaiters();
    Task<> SendPending(CloudSession session);
    void OnSendFailed(const std::exception& error);
    static Task<> RetryAfter(std::weak_ptr<Outbox> outbox, double seconds);

    std::shared_ptr<CloudConnection> connection;
    std::shared_ptr<LocalStore> store;
    std::deque<Waiter> waiters;
    bool isSending = false;
    bool isRetryScheduled = false;
    int numRetries = 0;
    std::string lastFailure;
};

}  // namespace Tessal
