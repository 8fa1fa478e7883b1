#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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
/// server was last known to hold. The main thread uses `Run`, `Submit`, `Mark` and `Close`; the rest is for the jobs
/// that it runs.
class LocalStore {
public:
    explicit LocalStore(const std::filesystem::path& file);
    ~LocalStore();

    /// Runs `job` with this store on the store's own thread, after the jobs given before. A slow server never holds
    /// that thread up.
    template <class Job>
    Task<std::invoke_result_t<Job&, LocalStore&>> Run(Job job) {
        if (!worker) throw TaskDropped{};
        return worker->Run([this, job = std::move(job)]() mutable { return job(*this); });
    }

    /// Stages a batch behind the earlier ones, and persists it.
    Task<> Submit(std::string userId, std::vector<Write> writes);

    /// Makes the staged batches durable. When that fails they stay staged.
    void Persist();

    /// The account's oldest durable batches, at most `limit`.
    std::vector<PendingBatch> Pending(const std::string& userId, std::size_t limit);

    void Settle(const std::string& userId, const CommitOutcome& outcome);

    bool HasCopy(const std::string& userId, const std::string& path);

    /// Taken before a read is sent. A document written after it is not replaced by that read's answer, which may be
    /// older.
    std::uint64_t Mark() const { return numSubmitted; }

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

    /// Finishes the jobs given so far, persists what is staged and lets go of the file. Later jobs are dropped.
    void Close();

private:
    struct StagedBatch {
        std::string userId;
        std::vector<Write> writes;
    };

    bool IsWrittenSince(const std::string& path, std::uint64_t mark) const;
    void WriteCopy(const std::string& userId, const std::string& path, const std::optional<Json>& fields);
    std::vector<PendingBatch> ReadPending(const std::string& userId, std::int64_t limit);

    const std::string stream;
    std::unique_ptr<SqliteConnection> database;
    std::set<std::string> forgottenUsers;
    /// Empty between jobs, unless the disk is failing.
    std::vector<StagedBatch> staged;
    std::map<std::string, std::uint64_t> lastSubmittedAt;

    /// The main thread's alone.
    std::uint64_t numSubmitted = 0;

    /// Last, so that its jobs end before the rest is destroyed.
    std::unique_ptr<Worker> worker = std::make_unique<Worker>();
};

}  // namespace Tessal
