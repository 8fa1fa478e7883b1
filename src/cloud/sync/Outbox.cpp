/*
 * Sends an account's stored writes to the server in shipments, and tries again after a failure.
 * Submit hands a batch to the LocalStore and calls Resume, which starts a Flush; Flush queues a
 * waiter, and a single ServeWaiters loop works through that queue. An attempt alternates between
 * jobs on the store's thread, which pack and settle shipments, and the request sent between them.
 * A batch stays pending until it is settled, so a failed attempt can simply start over.
 */
#include "cloud/sync/Outbox.h"

#include <algorithm>

#include "base/Log.h"
#include "cloud/sync/LocalStore.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

constexpr double FirstRetrySeconds = 1;
constexpr int MaxRetryDoublings = 5;

/// Small enough to arrive within the timeout over a poor connection. A larger batch travels alone.
constexpr std::size_t PreferredRequestBytes = std::size_t{256} << 10;
constexpr std::size_t MaxBatchBytes = MaxRequestBytes / 2;
constexpr std::size_t MaxReadBack = 16;

// isLast stays true unless packing stopped with a batch left over, which tells SendPending to come
// back for more.
struct Shipment {
    std::vector<PendingBatch> batches;
    Request request;
    bool isLast = true;
};

/// Merges into documents of which the device has no copy, and so cannot work out the result.
Json PathsToReadBack(LocalStore& store, const std::string& userId, const std::vector<PendingBatch>& batches) {
    std::set<std::string> paths;
    for (const PendingBatch& batch : batches) {
        for (const Write& write : batch.writes) {
            // The count is tested before HasCopy, so a full set costs no further lookups. Merges
            // past the limit are still sent; only their results are not asked for.
            if (write.kind == Write::Kind::Merge && paths.size() < MaxReadBack && !store.HasCopy(userId, write.path)) {
                paths.insert(write.path);
            }
        }
    }
    return paths;
}

void LogRefusal(const PendingBatch& batch, std::string_view reason) {
    Log::Error("A write to {} was refused and is dropped: {}", batch.writes.front().path, reason);
}

/// The next batches to send; none when the account has nothing pending.
Shipment PackShipment(LocalStore& store, const CloudSession& session) {
    // Pending returns durable batches only, so whatever is still staged must be persisted first or
    // this shipment would miss it.
    store.Persist();
    // One more than a commit may hold. The extra batch is not sent with this shipment; it only
    // shows that another must follow.
    std::vector<PendingBatch> pending = store.Pending(session.user.id, MaxBatchesPerCommit + 1);
    // Settling with nothing applied takes the oversized batch off the front, where it would
    // otherwise hold up everything behind it.
    while (!pending.empty() && pending.front().bytes > MaxBatchBytes) {
        LogRefusal(pending.front(), "The batch is too large");
        store.Settle(session.user.id, {.applied = {}, .lastSequence = pending.front().sequence});
        pending = store.Pending(session.user.id, MaxBatchesPerCommit + 1);
    }

    Shipment shipment;
    Json batches = Json::array();
    std::size_t bytes = 0;
    for (PendingBatch& batch : pending) {
        bytes += batch.bytes;
        // The first batch is taken whatever its size, so a shipment is empty only when nothing is
        // pending. With batches of 200 and 100 KiB the first goes alone, since 300 exceeds 256.
        if (!batches.empty() && (bytes > PreferredRequestBytes || batches.size() == MaxBatchesPerCommit)) {
            shipment.isLast = false;
            break;
        }
        batches.push_back(
            {{"stream", batch.stream}, {"sequence", batch.sequence}, {"writes", WritesToJson(batch.writes)}});
        shipment.batches.push_back(std::move(batch));
    }
    const Json body{{"batches", std::move(batches)},
                    {"readBack", PathsToReadBack(store, session.user.id, shipment.batches)}};
    shipment.request = Request::Post(Endpoint::Commit, body, session.token);
    return shipment;
}

void SettleShipment(LocalStore& store, const std::string& userId, std::vector<PendingBatch> batches,
                    const Reply& reply) {
    const Json answer = reply.ToJson();
    const Json& errors = RequireList(answer, "errors");
    // Needs at least one batch, which SendPending ensures. Refused batches count towards
    // lastSequence too: if 4 and 6 are applied and 5 is refused, applied holds 4 and 6, and
    // lastSequence is 6.
    CommitOutcome outcome{RequireInteger(answer, "time"), {}, batches.back().sequence, answer.at("documents")};
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (errors.at(i).is_null()) {
            outcome.applied.push_back(std::move(batches[i]));
        } else {
            LogRefusal(batches[i], ErrorFromJson(errors[i]).what());
        }
    }
    store.Settle(userId, outcome);
}

/// For a flush that nobody waits for: `ServeWaiters` has reported its failure and arranged the retry.
Task<> IgnoreFailure(Task<> flush) {
    try {
        co_await flush;
    } catch (const std::exception&) {
        co_return;
    }
}

}  // namespace

Outbox::Outbox(std::shared_ptr<CloudConnection> connection, std::shared_ptr<LocalStore> store)
    : connection(std::move(connection)), store(std::move(store)) {}

Task<> Outbox::Submit(std::vector<Write> writes) {
    std::ranges::for_each(writes, &Write::Check);
    Task<> durable = store->Submit(connection->RequireSession().user.id, std::move(writes));
    Resume();
    return durable;
}

Task<> Outbox::Flush(CloudSession session) {
    waiters.push_back({std::move(session), {}});
    // Taken before ServeWaiters runs, because that moves the promise out and removes the waiter
    // from the queue.
    Task<> flushed = waiters.back().promise.GetTask();
    if (!isSending) ServeWaiters();
    return flushed;
}

void Outbox::Resume() {
    if (connection->CurrentSession() && !connection->IsClosed()) IgnoreFailure(Flush(*connection->CurrentSession()));
}

Task<> Outbox::Forget(std::string userId) {
    return store->Run([userId = std::move(userId)](LocalStore& local) { local.Forget(userId); });
}

Task<> Outbox::ServeWaiters() {
    // Keeps the outbox alive while this coroutine is suspended, even if every other owner lets go.
    const auto self = shared_from_this();
    isSending = true;
    while (!waiters.empty()) {
        // One attempt serves all who were waiting when it began; whoever comes later may have written more.
        const CloudSession session = waiters.front().session;
        std::vector<Promise<>> served;
        // Only neighbours with the same token share an attempt: tokens A, A, B lead to two
        // attempts.
        for (; !waiters.empty() && waiters.front().session.token == session.token; waiters.pop_front()) {
            served.push_back(std::move(waiters.front().promise));
        }

        std::exception_ptr failure;
        try {
            co_await SendPending(session);
            numRetries = 0;
            lastFailure.clear();
        } catch (const std::exception& error) {
            failure = std::current_exception();
            OnSendFailed(error);
        } catch (const TaskDropped&) {
            isSending = false;
            std::exchange(waiters, {});
            throw;
        }
        // isSending is still set here, so a Flush that comes in before the loop ends only adds a
        // waiter, which the loop's condition then finds.
        for (Promise<>& promise : served) {
            if (failure) {
                promise.Fail(failure);
            } else {
                promise.Resolve();
            }
        }
    }
    isSending = false;
}

Task<> Outbox::SendPending(CloudSession session) {
    // Settling is awaited before the next packing, or the same batches would be packed again. If
    // Send throws, they remain pending and go out later under the same stream and sequence.
    for (bool isDone = false; !isDone;) {
        Shipment shipment = co_await store->Run([session](LocalStore& local) { return PackShipment(local, session); });
        if (shipment.batches.empty()) break;
        isDone = shipment.isLast;
        Reply reply = co_await connection->Send(std::move(shipment.request));
        co_await store->Run([session, batches = std::move(shipment.batches), reply](LocalStore& local) mutable {
            SettleShipment(local, session.user.id, std::move(batches), reply);
        });
    }
}

void Outbox::OnSendFailed(const std::exception& error) {
    if (connection->IsClosed()) return;
    const auto* cloudError = dynamic_cast<const CloudError*>(&error);
    // Repeated failures with the same text are logged once; a successful attempt clears the text,
    // so the next failure is logged again.
    if (std::exchange(lastFailure, error.what()) != error.what()) {
        if (cloudError != nullptr) {
            Log::Warning("Writes are kept on this device for now. {}", error.what());
        } else {
            Log::Error("Could not save on this device; writes are kept in memory for now. {}", error.what());
        }
    }
    // A session that has ended will not come back: its writes wait for the account's next sign-in.
    const bool hasSessionEnded = cloudError != nullptr && cloudError->Code() == StatusCode::Unauthenticated;
    if (!hasSessionEnded && !std::exchange(isRetryScheduled, true)) {
        // The waits are 1, 2, 4, 8, 16 and then 32 seconds each time, until a success resets
        // numRetries.
        RetryAfter(weak_from_this(), FirstRetrySeconds * (1 << std::min(numRetries++, MaxRetryDoublings)));
    }
}

Task<> Outbox::RetryAfter(std::weak_ptr<Outbox> outbox, double seconds) {
    co_await Delay(seconds);
    if (const auto self = outbox.lock()) {
        // Cleared before Resume, so that a failure of the new attempt can schedule the next retry.
        self->isRetryScheduled = false;
        self->Resume();
    }
}

}  // namespace Tessal
