#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "base/Worker.h"
#include "protocol/QueryCriteria.h"
#include "protocol/Write.h"

namespace Tessal {

class SqliteConnection;

/// A batch of writes that the server has not yet answered. `stream` names the run that made it and `sequence` rises,
/// which lets the server recognise a repeat.
struct PendingBatch {
    std::string stream;
    std::int64_t sequence = 0;
    std::vector<Write> writes;
    std::size_t bytes = 0;
};

/// The server's answer to some batches.
struct CommitOutcome {
    std::int64_t time = 0;
    /// The batches that were applied.
    std::vector<PendingBatch> applied;
    /// Every batch up to this one has been applied or refused.
    std::int64_t lastSequence = 0;
    /// Documents as they stand afterwards, by path.
    Json documents = Json::object();
};

/// The device's side of the document database: for each account, the writes still to be sent and a copy of what the
/// server was last known to hold. Safe on any thread; all but `Stage` and `Mark` may wait for the disk.
class LocalStore {
public:
    explicit LocalStore(const std::filesystem::path& file);
    ~LocalStore();

    /// Runs `job` with this store on the store's own thread, after the jobs given before. A slow server never holds
    /// that thread up.
    template <class Job>
    auto Run(Job job) {
        return worker.Run([this, job = std::move(job)]() mutable { return job(*this); });
    }

    /// Fixes the batch's place in the order of writes, in memory only.
    void Stage(const std::string& userId, std::vector<Write> writes);

    /// Makes the staged batches durable. When that fails they stay staged.
    void Persist();

    /// The account's oldest durable batches, at most `limit`.
    std::vector<PendingBatch> Pending(const std::string& userId, std::size_t limit);

    void Settle(const std::string& userId, const CommitOutcome& outcome);

    bool HasCopy(const std::string& userId, const std::string& path);

    /// Taken before a read is sent. A document written after it is not replaced by that read's answer, which may be
    /// older.
    std::uint64_t Mark();

    /// Keeps the server's answer. No value means that the document does not exist.
    void Remember(const std::string& userId, const std::string& path, const std::optional<Json>& fields,
                  std::uint64_t mark);
    void Remember(const std::string& userId, const QueryCriteria& query, const std::vector<StoredDocument>& documents,
                  std::uint64_t mark);

    /// What is known of a document. Unknown is not the same as absent.
    struct Knowledge {
        bool known = false;
        std::optional<Json> fields{};
    };

    Knowledge Recall(const std::string& userId, const std::string& path);

    /// The copies of a collection's documents, if the server has answered this query or listed the whole collection.
    std::optional<std::vector<StoredDocument>> Recall(const std::string& userId, const QueryCriteria& query);

    /// The account's unanswered writes to documents of `collection`, staged ones included, oldest first.
    std::vector<Write> PendingWritesIn(const std::string& userId, std::string_view collection);

    /// Drops the account's copies and writes, and takes no more of them.
    void Forget(const std::string& userId);

    /// Persists what is staged and lets go of the file. Later calls throw `TaskDropped`.
    void Close();

private:
    struct StagedBatch {
        std::string userId;
        std::vector<Write> writes;
    };

    SqliteConnection& Database();
    std::vector<const StagedBatch*> Staged();
    bool IsWrittenSince(const std::string& path, std::uint64_t mark);
    Knowledge ReadCopy(const std::string& userId, const std::string& path);
    void WriteCopy(const std::string& userId, const std::string& path, const std::optional<Json>& fields);
    std::vector<PendingBatch> ReadPending(const std::string& userId, std::int64_t limit);

    const std::string stream;

    /// Held across disk work, and so never taken by the main thread while the game runs. Taken before `stagingMutex`.
    std::mutex databaseMutex;
    std::unique_ptr<SqliteConnection> database;
    std::set<std::string> forgottenUsers;

    std::mutex stagingMutex;
    std::deque<StagedBatch> staged;
    std::uint64_t numStaged = 0;
    std::map<std::string, std::uint64_t> lastStagedAt;

    /// Last, so that its jobs end before the rest is destroyed.
    Worker worker;
};

}  // namespace Tessal
