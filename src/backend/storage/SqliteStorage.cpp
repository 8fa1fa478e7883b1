/*
 * Stores documents as rows of one SQLite table and groups concurrent writes into shared commits.
 * Reads borrow a connection from a pool, while writes queue as jobs on their callers' stacks; one
 * waiting thread at a time becomes the committer, sorts the queue by how much its writers have
 * used, and runs jobs on the single write connection. Work reaches the table through a transaction
 * object that wraps either kind of connection. The mutex guards the queue, the committing flag and
 * the reader pool, whereas the write connection and the parsed documents belong to whichever
 * thread is committing.
 */
#include "backend/storage/SqliteStorage.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "protocol/DocumentPath.h"
#include "protocol/WireJson.h"
#include "sqlite/SqliteConnection.h"

namespace Tessal {
namespace {

// The steps must stay in this order: the third drops triggers that the second makes. It leaves
// usage_of_changed alone, since the update in Put does not alter collection or id, so the
// difference in field bytes is still right. A document with collection 'notes', id 'n1' and fields
// '{}' counts 5 + 2 + 2 = 9 bytes, without the slash of its path.
constexpr std::array Schema{R"(
    CREATE TABLE documents (
        collection TEXT NOT NULL,
        id         TEXT NOT NULL,
        owner      TEXT NOT NULL,
        ranking    INTEGER,
        fields     TEXT NOT NULL,
        PRIMARY KEY (collection, id));
    CREATE INDEX documents_by_owner ON documents (owner, collection);
    CREATE INDEX documents_by_ranking ON documents (collection, ranking DESC, id) WHERE ranking IS NOT NULL;
)",
                            // What each owner keeps, counted by the database itself in the transaction that changes
                            // it, so that no way of writing can miss it. Bytes are those of the fields in UTF-8.
                            R"(
    CREATE TABLE usage (
        owner     TEXT PRIMARY KEY,
        documents INTEGER NOT NULL,
        bytes     INTEGER NOT NULL) WITHOUT ROWID;
    INSERT INTO usage SELECT owner, count(*), sum(length(CAST(fields AS BLOB))) FROM documents GROUP BY owner;
    CREATE TRIGGER usage_of_added AFTER INSERT ON documents BEGIN
        INSERT INTO usage VALUES (new.owner, 1, length(CAST(new.fields AS BLOB)))
            ON CONFLICT DO UPDATE SET documents = documents + 1, bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER usage_of_changed AFTER UPDATE OF fields ON documents BEGIN
        UPDATE usage SET bytes = bytes + length(CAST(new.fields AS BLOB)) - length(CAST(old.fields AS BLOB))
            WHERE owner = old.owner;
    END;
    CREATE TRIGGER usage_of_removed AFTER DELETE ON documents BEGIN
        UPDATE usage SET documents = documents - 1, bytes = bytes - length(CAST(old.fields AS BLOB))
            WHERE owner = old.owner;
        DELETE FROM usage WHERE owner = old.owner AND documents = 0;
    END;
)",
                            // A document's path takes room too, and can be far longer than its fields.
                            R"(
    DROP TRIGGER usage_of_added;
    DROP TRIGGER usage_of_removed;
    DELETE FROM usage;
    INSERT INTO usage SELECT owner, count(*),
        sum(length(CAST(collection AS BLOB)) + length(CAST(id AS BLOB)) + length(CAST(fields AS BLOB)))
        FROM documents GROUP BY owner;
    CREATE TRIGGER usage_of_added AFTER INSERT ON documents BEGIN
        INSERT INTO usage VALUES (new.owner, 1, length(CAST(new.collection AS BLOB)) + length(CAST(new.id AS BLOB)) +
                                                length(CAST(new.fields AS BLOB)))
            ON CONFLICT DO UPDATE SET documents = documents + 1, bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER usage_of_removed AFTER DELETE ON documents BEGIN
        UPDATE usage SET documents = documents - 1, bytes = bytes - length(CAST(old.collection AS BLOB)) -
                                                    length(CAST(old.id AS BLOB)) - length(CAST(old.fields AS BLOB))
            WHERE owner = old.owner;
        DELETE FROM usage WHERE owner = old.owner AND documents = 0;
    END;
)"};

// The IS NOT NULL term lets SQLite use the partial index documents_by_ranking, whose order is that
// of ORDER BY, so no sort is needed. Top and ExplainTop share this text, so the plan shown is that
// of the real query.
constexpr const char* SelectTop =
    "SELECT id, fields FROM documents WHERE collection = ? AND ranking IS NOT NULL "
    "ORDER BY ranking DESC, id LIMIT ?";

class SqliteTransaction final : public Transaction {
public:
    /// `parsed` may be null: only the writer keeps parsed documents.
    SqliteTransaction(SqliteConnection& connection, ParsedDocuments* parsed) : connection(connection), parsed(parsed) {}

    // The row is read even when a parsed copy exists, because the stored text decides whether that
    // copy still holds: the parse is spared, not the query. The caller gets its own copy, which a
    // later Keep cannot invalidate.
    std::optional<Json> Get(std::string_view path) override {
        SqliteRows rows = connection.Select("SELECT fields FROM documents WHERE collection = ? AND id = ?",
                                            DocumentPath::Parent(path), DocumentPath::Id(path));
        if (!rows.Next()) return std::nullopt;
        const std::string_view text = rows.Text(0);
        if (!parsed) return Json::parse(text);
        if (const Json* fields = parsed->Find(path, text)) return *fields;
        Json fields = Json::parse(text);
        parsed->Keep(path, std::string(text), fields);
        return fields;
    }

    void Put(std::string_view path, std::string_view owner, const Json& fields) override {
        const std::string_view collection = DocumentPath::Parent(path);
        std::string text = DumpJson(fields);
        // On conflict the owner is not in SET, so the first owner stays. SQLite then fires the
        // update trigger and not the insert one: fields that grow from 10 to 14 bytes add 4 to the
        // usage and leave the document count as it was.
        connection.Execute(
            "INSERT INTO documents VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
            "SET ranking = excluded.ranking, fields = excluded.fields",
            collection, DocumentPath::Id(path), owner, RankingValue(collection, fields), text);
        // Comes after Execute, which still needs the text. A later rollback needs no undoing here,
        // as Find passes over an entry whose text is not that of the row.
        if (parsed) parsed->Keep(path, std::move(text), fields);
    }

    // The parsed entry may stay behind: Get looks for the row first, and returns before it asks
    // for the parsed copy when there is none.
    void Delete(std::string_view path) override {
        connection.Execute("DELETE FROM documents WHERE collection = ? AND id = ?", DocumentPath::Parent(path),
                           DocumentPath::Id(path));
    }

    void DeleteOwnedBy(std::string_view owner) override {
        connection.Execute("DELETE FROM documents WHERE owner = ?", owner);
    }

    void DeleteOwnedBy(std::string_view owner, std::string_view collection) override {
        connection.Execute("DELETE FROM documents WHERE owner = ? AND collection = ?", owner, collection);
    }

    // Takes no limit and no byte bound, unlike List and Top, so the whole result is held in
    // memory.
    std::vector<StoredDocument> ListOwnedBy(std::string_view owner, std::string_view collection) override {
        std::vector<StoredDocument> documents;
        for (SqliteRows rows = connection.Select(
                 "SELECT id, fields FROM documents WHERE owner = ? AND collection = ? ORDER BY id", owner, collection);
             rows.Next();) {
            documents.push_back({std::string(rows.Text(0)), Json::parse(rows.Text(1))});
        }
        return documents;
    }

    std::vector<StoredDocument> List(std::string_view collection, std::size_t limit, std::size_t maxBytes) override {
        return SelectDocuments("SELECT id, fields FROM documents WHERE collection = ? ORDER BY id LIMIT ?", collection,
                               limit, maxBytes);
    }

    std::vector<StoredDocument> Top(std::string_view collection, std::size_t limit, std::size_t maxBytes) override {
        return SelectDocuments(SelectTop, collection, limit, maxBytes);
    }

    std::size_t CountUpTo(std::string_view collection, std::size_t limit) override {
        // The inner LIMIT ends the scan early: 25 documents with a limit of 10 count as 10. An
        // aggregate without GROUP BY gives one row even for an empty collection, so there is a row
        // to read.
        SqliteRows rows =
            connection.Select("SELECT count(*) FROM (SELECT 1 FROM documents WHERE collection = ? LIMIT ?)", collection,
                              static_cast<std::int64_t>(limit));
        rows.Next();
        return static_cast<std::size_t>(rows.Integer(0));
    }

    StoredUsage UsageOf(std::string_view owner) override {
        SqliteRows rows = connection.Select("SELECT documents, bytes FROM usage WHERE owner = ?", owner);
        // The delete trigger removes an owner's row with its last document, so no row means zero
        // of both.
        if (!rows.Next()) return {};
        return {rows.Integer(0), rows.Integer(1)};
    }

private:
    /// Rows come one at a time, so the scan stops at the first that passes `maxBytes`.
    std::vector<StoredDocument> SelectDocuments(const char* sql, std::string_view collection, std::size_t limit,
                                                std::size_t maxBytes) {
        std::vector<StoredDocument> documents;
        std::size_t bytes = 0;
        // A limit of SIZE_MAX becomes -1 in this cast, which SQLite takes as no limit.
        for (SqliteRows rows = connection.Select(sql, collection, static_cast<std::int64_t>(limit)); rows.Next();) {
            bytes += rows.Text(1).size();
            // Tested before the parse, so the document that goes over costs none. With maxBytes at
            // 100, fields of 60 and 40 bytes both pass; one more byte throws, and what was
            // gathered is dropped.
            if (bytes > maxBytes) throw ScanTooLarge();
            documents.push_back({std::string(rows.Text(0)), Json::parse(rows.Text(1))});
        }
        return documents;
    }

    SqliteConnection& connection;
    ParsedDocuments* parsed;
};

}  // namespace

// The pointer leads into the map, so it holds only until the next Keep, which may replace, erase
// or clear entries.
const Json* ParsedDocuments::Find(std::string_view path, std::string_view text) const {
    const auto found = documents.find(path);
    return found != documents.end() && found->second.text == text ? &found->second.fields : nullptr;
}

void ParsedDocuments::Keep(std::string_view path, std::string text, Json fields) {
    // Counted as what the entry holds in memory, which for a tree of small values is many times its text.
    const std::size_t entryBytes = path.size() + text.capacity() + JsonFootprint(fields);
    // An older entry for the path goes as well, as it would only take up room once the document
    // has outgrown the bound.
    if (entryBytes > MaxEntryBytes) {
        Forget(path);
        return;
    }
    // Everything is dropped at once instead of by age, so no order of use has to be tracked; the
    // entries come back as documents are read or written again.
    if (bytes + entryBytes > MaxBytes) {
        documents.clear();
        bytes = 0;
    }
    Entry& entry = documents[std::string(path)];
    // A new entry has 0 bytes, so one formula serves both cases: with 100 held, replacing 30 by 50
    // gives 120. Subtracting first cannot wrap, since the total includes the old entry.
    bytes = bytes - entry.bytes + entryBytes;
    entry = {std::move(text), std::move(fields), entryBytes};
}

void ParsedDocuments::Forget(std::string_view path) {
    if (const auto found = documents.find(path); found != documents.end()) {
        bytes -= found->second.bytes;
        documents.erase(found);
    }
}

// Connect reads the member `file`, which must therefore stay declared before `writer` in the
// class.
SqliteStorage::SqliteStorage(std::filesystem::path file)
    : Storage(WriterShare::SlightOnOneWriter), file(std::move(file)), writer(Connect()) {}

// Defined here because the header only declares SqliteConnection, and unique_ptr needs the full
// type to delete it.
SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::Read(const Work& work) {
    std::unique_ptr<SqliteConnection> reader;
    // The lock lasts for this if statement alone, so neither connecting nor the work itself holds
    // up other threads.
    if (const std::lock_guard lock(mutex); !idleReaders.empty()) {
        reader = std::move(idleReaders.back());
        idleReaders.pop_back();
    }
    if (!reader) reader = Connect();

    // Null because the parsed documents have no lock of their own and belong to the committing
    // thread.
    SqliteTransaction transaction(*reader, nullptr);
    reader->ReadTransaction([&] { work(transaction); });

    const std::lock_guard lock(mutex);
    // Not reached when the work throws: that connection is closed instead of going back to the
    // pool.
    idleReaders.push_back(std::move(reader));
}

void SqliteStorage::Write(const Work& work, std::string_view writer) {
    const WriterShare::Turn turn(share, writer);
    WriteJob job{work, writer};
    std::unique_lock lock(mutex);
    // A pointer to this stack frame is shared with other threads, which is sound because the loop
    // below does not end until the job is done.
    waitingJobs.push_back(&job);
    while (!job.done) {
        // A thread wakes either because another has run its job or because nobody is committing,
        // in which case it becomes the committer for all that wait.
        commitEnded.wait(lock, [&] { return job.done || !committing; });
        if (job.done) break;
        committing = true;
        std::vector<WriteJob*> jobs = std::exchange(waitingJobs, {});
        // Released during the commit so that new writes can queue up for the next one.
        lock.unlock();
        // The least used first, and those who have had the same in the order in which they came. A writer that the
        // share does not know, new or long quiet, goes after the light writers that it knows and before the others:
        // many new accounts come before a player who saves each second only once each.
        const auto now = WriterShare::Clock::now();
        std::vector<std::tuple<WriterShare::Clock::duration, std::size_t, WriteJob*>> turns;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const WriterShare::Clock::duration used = share.Used(jobs[i]->writer, now);
            // If Slight() were 2 ms, writers with 1 ms, nothing and 3 ms would run in that order,
            // the first two as light. A job without a writer name keeps its zero and so goes
            // first.
            turns.emplace_back(used == WriterShare::Clock::duration{} && !jobs[i]->writer.empty()
                                   ? share.Slight() - WriterShare::Clock::duration(1)
                                   : used,
                               i, jobs[i]);
        }
        // The index breaks ties, which keeps the order of arrival although this sort is not
        // stable.
        std::ranges::sort(turns, [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        for (std::size_t i = 0; i < turns.size(); ++i) jobs[i] = std::get<2>(turns[i]);
        // After the sort the light jobs come first, so their number is enough to tell
        // CommitTogether where the heavy ones begin.
        const auto numLight = static_cast<std::size_t>(
            std::ranges::count_if(turns, [&](const auto& turn) { return std::get<0>(turn) < share.Slight(); }));
        const std::size_t numRun = CommitTogether(jobs, numLight);
        lock.lock();
        for (std::size_t i = 0; i < numRun; ++i) jobs[i]->done = true;
        // Those left wait for the next commit, ahead of any that came meanwhile.
        waitingJobs.insert(waitingJobs.begin(), jobs.begin() + static_cast<std::ptrdiff_t>(numRun), jobs.end());
        committing = false;
        // All are woken, since several may be done and one of the rest may have to lead. A
        // committer whose own job was left still holds the lock, so it leads the next commit
        // itself.
        commitEnded.notify_all();
    }
    // The work may have run on another thread, so its exception is carried back to the caller
    // here.
    if (job.error) std::rethrow_exception(job.error);
}

std::string SqliteStorage::ExplainTop() const {
    const auto connection = Connect();
    const std::string sql = std::string("EXPLAIN QUERY PLAN ") + SelectTop;
    std::string plan;
    // The fourth column of EXPLAIN QUERY PLAN holds the readable detail of a step.
    for (SqliteRows rows = connection->Select(sql.c_str()); rows.Next();) {
        plan.append(plan.empty() ? "" : "; ").append(rows.Text(3));
    }
    return plan;
}

std::string SqliteStorage::Dump() const {
    const auto connection = Connect();
    std::string text;
    // The columns joined here are all NOT NULL; a single NULL would make the whole line NULL.
    for (SqliteRows rows = connection->Select(
             "SELECT collection || '/' || id || ' ' || owner || fields FROM documents ORDER BY collection, id");
         rows.Next();) {
        text.append(rows.Text(0)).append("\n");
    }
    return text;
}

std::unique_ptr<SqliteConnection> SqliteStorage::Connect() const {
    return std::make_unique<SqliteConnection>(file, Schema);
}

// Called without the mutex: `committing` lets in one thread at a time, so the write connection and
// `parsed` have a single user.
std::size_t SqliteStorage::CommitTogether(const std::vector<WriteJob*>& jobs, std::size_t numLight) {
    using Clock = WriterShare::Clock;
    SqliteTransaction transaction(*writer, &parsed);
    const auto runAlone = [&](WriteJob& job) {
        const Clock::time_point start = Clock::now();
        // The savepoint lets one job fail and be undone while the others in the same transaction
        // keep their changes.
        writer->Execute("SAVEPOINT job");
        try {
            job.work(transaction);
        } catch (...) {
            // SQLite may roll back the whole transaction on some errors, such as a full disk. The
            // savepoint is then gone and earlier jobs are lost too, so the error must end the
            // batch; the time is charged first.
            if (!writer->InTransaction()) {
                share.Charge(job.writer, Clock::now() - start, Clock::now());
                throw;
            }
            job.error = std::current_exception();
            writer->Execute("ROLLBACK TO job");
        }
        // Needed on both paths, because ROLLBACK TO undoes the changes but leaves the savepoint
        // open.
        writer->Execute("RELEASE job");
        const Clock::time_point end = Clock::now();
        share.Charge(job.writer, end - start, end);
        return end - start;
    };
    std::size_t numRun = 0;
    try {
        writer->WriteTransaction([&] {
            numRun = 0;
            Clock::duration held{};
            Clock::duration heldByHeavy{};
            // The first job runs whatever its length, so each commit that begins makes progress.
            // Time is tested between jobs, so the last may overrun the bound.
            while (numRun < jobs.size() && (numRun == 0 || held < MostTime)) {
                const bool isHeavy = numRun >= numLight;
                // With heavy jobs of 3 ms each, the second brings the total to 6 ms, past
                // HeavyTime, and the third waits. Leaving the loop skips no light job, as those
                // all came earlier.
                if (isHeavy && numRun > 0 && heldByHeavy >= HeavyTime) break;
                // Counted before it runs: a write that loses the transaction fails with the rest.
                const Clock::duration took = runAlone(*jobs[numRun++]);
                held += took;
                if (isHeavy) heldByHeavy += took;
            }
        });
    } catch (...) {
        // Refusals are replaced too: they may rest on changes that have just been lost. A commit that could not begin
        // fails every write that waits for it, as the next would.
        if (numRun == 0) numRun = jobs.size();
        // If the commit fails after 3 of 5 jobs have run, those 3 get the error, even the ones
        // that succeeded, and the other 2 stay queued.
        for (std::size_t i = 0; i < numRun; ++i) jobs[i]->error = std::current_exception();
    }
    return numRun;
}

}  // namespace Tessal
