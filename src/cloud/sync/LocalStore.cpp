/*
 * Keeps two things for each user in one SQLite file: batches of writes that wait for the server,
 * and copies of documents it has returned. Submit stages a batch and persists it, Pending hands
 * stored batches out in order, and Settle moves their effects into the copies and deletes them.
 * Remember and Recall store and fetch answers, with submission numbers keeping an old answer from
 * replacing a newer write. Forget removes a user's rows and makes later work for that user do
 * nothing.
 */
#include "cloud/sync/LocalStore.h"

#include <algorithm>
#include <array>

#include "protocol/DocumentPath.h"
#include "protocol/Secrets.h"
#include "protocol/WireJson.h"
#include "sqlite/SqliteConnection.h"

namespace Tessal {
namespace {

/// A copy whose fields are the JSON null records that the document does not exist.
constexpr std::array Schema{R"(
    CREATE TABLE pending (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        user     TEXT NOT NULL,
        stream   TEXT NOT NULL,
        writes   TEXT NOT NULL);
    CREATE TABLE copies (
        user       TEXT NOT NULL,
        collection TEXT NOT NULL,
        id         TEXT NOT NULL,
        fields     TEXT NOT NULL,
        PRIMARY KEY (user, collection, id));
    CREATE TABLE answered_queries (
        user  TEXT NOT NULL,
        query TEXT NOT NULL,
        PRIMARY KEY (user, query));
)"};

// SQLite reads a negative LIMIT as no limit.
constexpr std::int64_t NoLimit = -1;

// Queries are matched by this text, so equal criteria must give equal JSON. Criteria with nothing
// but a collection give the key of the whole collection.
std::string QueryKey(const QueryCriteria& query) {
    return DumpJson(query.ToJson());
}

}  // namespace

// The stream is new for each LocalStore, while stored batches keep the one they were written with.
// Sequences start again in a new file, so a batch is identified by both together.
LocalStore::LocalStore(const std::filesystem::path& file)
    : stream(Secrets::NewId()), database(std::make_unique<SqliteConnection>(file, Schema)) {
    // A deleted account's documents should not linger in free pages.
    database->Execute("PRAGMA secure_delete = ON");
}

LocalStore::~LocalStore() = default;

Task<> LocalStore::Submit(std::string userId, std::vector<Write> writes) {
    return Run(
        [batch = StagedBatch{std::move(userId), std::move(writes)}, number = ++numSubmitted](LocalStore& self) mutable {
            if (batch.writes.empty() || self.forgottenUsers.contains(batch.userId)) return;
            for (const Write& write : batch.writes) self.lastSubmittedAt[write.path] = number;
            self.staged.push_back(std::move(batch));
            self.Persist();
        });
}

void LocalStore::Persist() {
    if (staged.empty()) return;
    database->WriteTransaction([&] {
        for (const StagedBatch& batch : staged) {
            database->Execute("INSERT INTO pending (user, stream, writes) VALUES (?, ?, ?)", batch.userId, stream,
                              DumpJson(WritesToJson(batch.writes)));
        }
    });
    // Reached only once the transaction has succeeded. If it throws, the batches stay staged,
    // still show up in PendingWritesIn, and are tried again by the next Submit or by Close.
    staged.clear();
}

std::vector<PendingBatch> LocalStore::Pending(const std::string& userId, std::size_t limit) {
    // Batches that are only staged are left out, as they have no sequence yet.
    return ReadPending(userId, static_cast<std::int64_t>(limit));
}

void LocalStore::Settle(const std::string& userId, const CommitOutcome& outcome) {
    if (forgottenUsers.contains(userId)) return;
    // One transaction covers the copies and the deletion, so a crash cannot leave a batch both
    // applied and pending, or neither.
    database->WriteTransaction([&] {
        for (const PendingBatch& batch : outcome.applied) {
            for (const Write& write : batch.writes) {
                Knowledge copy = Recall(userId, write.path);
                // A merge onto an unknown document would store a part of it as if it were the
                // whole, so no copy is made.
                if (copy.known || write.kind != Write::Kind::Merge) {
                    WriteCopy(userId, write.path, write.Apply(std::move(copy.fields), outcome.time));
                }
            }
        }
        // Written after the applied batches, so the fields given in the outcome win over those
        // worked out here.
        for (const auto& [path, fields] : outcome.documents.items()) WriteCopy(userId, path, fields);
        // Relies on sequences only ever growing: AUTOINCREMENT does not reuse a number even after
        // the table has been emptied, so a later batch is always above lastSequence.
        database->Execute("DELETE FROM pending WHERE user = ? AND sequence <= ?", userId, outcome.lastSequence);
    });
}

// Also true when the copy records that the document does not exist.
bool LocalStore::HasCopy(const std::string& userId, const std::string& path) {
    return database
        ->Select("SELECT 1 FROM copies WHERE user = ? AND collection = ? AND id = ?", userId,
                 DocumentPath::Parent(path), DocumentPath::Id(path))
        .Next();
}

void LocalStore::Remember(const std::string& userId, const std::string& path, const std::optional<Json>& fields,
                          std::uint64_t mark) {
    if (!forgottenUsers.contains(userId) && !IsWrittenSince(path, mark)) WriteCopy(userId, path, fields);
}

void LocalStore::Remember(const std::string& userId, const QueryCriteria& query,
                          const std::vector<StoredDocument>& documents, std::uint64_t mark) {
    if (forgottenUsers.contains(userId)) return;
    database->WriteTransaction([&] {
        std::map<std::string, std::optional<Json>> answers;
        // Only an answer for the whole collection proves absence. With copies of a, b and c and an
        // answer of a and c, b keeps its empty value and is stored as absent. A narrower query may
        // have left b out because it did not match.
        if (query.IsWholeCollection()) {
            auto rows =
                database->Select("SELECT id FROM copies WHERE user = ? AND collection = ?", userId, query.collection);
            while (rows.Next()) answers.emplace(rows.Text(0), std::nullopt);
        }
        for (const StoredDocument& document : documents) answers[document.id].emplace(document.fields);
        for (const auto& [id, fields] : answers) {
            // A document written since the question was asked keeps its copy, as the answer may be
            // older than that write.
            if (const std::string path = query.collection + "/" + id; !IsWrittenSince(path, mark)) {
                WriteCopy(userId, path, fields);
            }
        }
        database->Execute("INSERT OR IGNORE INTO answered_queries VALUES (?, ?)", userId, QueryKey(query));
    });
}

// No value means that the query was never answered, which differs from an empty result. An answer
// for the whole collection serves every query on it. The documents come back unfiltered and
// unordered, so the caller must apply the criteria.
std::optional<std::vector<StoredDocument>> LocalStore::Recall(const std::string& userId, const QueryCriteria& query) {
    const bool isAnswered = database
                                ->Select("SELECT 1 FROM answered_queries WHERE user = ? AND query IN (?, ?)", userId,
                                         QueryKey(query), QueryKey({.collection = query.collection}))
                                .Next();
    if (!isAnswered) return std::nullopt;
    std::vector<StoredDocument> documents;
    auto rows = database->Select("SELECT id, fields FROM copies WHERE user = ? AND collection = ? AND fields != 'null'",
                                 userId, query.collection);
    while (rows.Next()) documents.push_back({std::string(rows.Text(0)), Json::parse(rows.Text(1))});
    return documents;
}

std::vector<Write> LocalStore::PendingWritesIn(const std::string& userId, std::string_view collection) {
    std::vector<Write> found;
    const auto collect = [&](const std::vector<Write>& writes) {
        std::ranges::copy_if(writes, std::back_inserter(found),
                             [&](const Write& write) { return DocumentPath::Parent(write.path) == collection; });
    };
    // Stored batches come before staged ones, because Persist takes the staged ones in order and
    // they are therefore the newer. Callers apply the writes in this order, so the last one wins.
    for (const PendingBatch& batch : ReadPending(userId, NoLimit)) collect(batch.writes);
    for (const StagedBatch& batch : staged) {
        if (batch.userId == userId) collect(batch.writes);
    }
    return found;
}

void LocalStore::Forget(const std::string& userId) {
    // Set first, so that a Submit, Settle or Remember that runs later for this user cannot bring
    // the data back.
    forgottenUsers.insert(userId);
    std::erase_if(staged, [&](const StagedBatch& batch) { return batch.userId == userId; });
    database->WriteTransaction([&] {
        database->Execute("DELETE FROM pending WHERE user = ?", userId);
        database->Execute("DELETE FROM copies WHERE user = ?", userId);
        database->Execute("DELETE FROM answered_queries WHERE user = ?", userId);
    });
}

void LocalStore::Close() {
    // Persist uses the database on the calling thread, so the worker goes first. Batches whose
    // earlier insert failed get their last try here, before the database closes.
    worker.reset();
    Persist();
    database.reset();
}

bool LocalStore::IsWrittenSince(const std::string& path, std::uint64_t mark) const {
    const auto last = lastSubmittedAt.find(path);
    // With a mark of 4, submission 5 counts as written since and submission 4 does not.
    return last != lastSubmittedAt.end() && last->second > mark;
}

LocalStore::Knowledge LocalStore::Recall(const std::string& userId, const std::string& path) {
    SqliteRows rows = database->Select("SELECT fields FROM copies WHERE user = ? AND collection = ? AND id = ?", userId,
                                       DocumentPath::Parent(path), DocumentPath::Id(path));
    // There are three outcomes: no row is unknown, a row of "null" is known to be absent, and any
    // other row holds the fields.
    Knowledge copy{.known = rows.Next()};
    if (copy.known && rows.Text(0) != "null") copy.fields.emplace(Json::parse(rows.Text(0)));
    return copy;
}

void LocalStore::WriteCopy(const std::string& userId, const std::string& path, const std::optional<Json>& fields) {
    database->Execute(
        "INSERT INTO copies VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET fields = excluded.fields WHERE fields != excluded.fields",
        userId, DocumentPath::Parent(path), DocumentPath::Id(path), fields ? DumpJson(*fields) : "null");
}

std::vector<PendingBatch> LocalStore::ReadPending(const std::string& userId, std::int64_t limit) {
    std::vector<PendingBatch> batches;
    SqliteRows rows = database->Select(
        "SELECT stream, sequence, writes FROM pending WHERE user = ? ORDER BY sequence LIMIT ?", userId, limit);
    while (rows.Next()) {
        // The last value is the length of the stored JSON in bytes, so the size of a batch is
        // known without serialising it again.
        batches.push_back({std::string(rows.Text(0)), rows.Integer(1), WritesFromJson(Json::parse(rows.Text(2))),
                           rows.Text(2).size()});
    }
    return batches;
}

}  // namespace Tessal
