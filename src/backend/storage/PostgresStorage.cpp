#include "backend/storage/PostgresStorage.h"

#include <array>
#include <chrono>
#include <limits>
#include <random>
#include <thread>

#include "backend/storage/PostgresConnection.h"
#include "protocol/DocumentPath.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

/// Step n takes the database from version n to n + 1. Ids sort by their bytes, as they do everywhere else.
constexpr std::array Schema{R"(
    CREATE TABLE documents (
        collection TEXT COLLATE "C" NOT NULL,
        id         TEXT COLLATE "C" NOT NULL,
        owner      TEXT COLLATE "C" NOT NULL,
        ranking    BIGINT,
        fields     TEXT NOT NULL,
        PRIMARY KEY (collection, id));
    CREATE INDEX documents_by_owner ON documents (owner, collection);
    CREATE INDEX documents_by_ranking ON documents (collection, ranking DESC, id) WHERE ranking IS NOT NULL;
)",
                            // What each owner keeps, counted by the database itself in the transaction that changes
                            // it, so that no way of writing can miss it. Bytes are those of the fields in UTF-8.
                            R"(
    CREATE TABLE usage (
        owner     TEXT COLLATE "C" PRIMARY KEY,
        documents BIGINT NOT NULL,
        bytes     BIGINT NOT NULL);
    INSERT INTO usage SELECT owner, count(*), sum(octet_length(fields)) FROM documents GROUP BY owner;
    CREATE FUNCTION count_usage() RETURNS trigger LANGUAGE plpgsql AS $$
    BEGIN
        IF TG_OP = 'INSERT' THEN
            INSERT INTO usage VALUES (NEW.owner, 1, octet_length(NEW.fields))
                ON CONFLICT (owner) DO UPDATE
                SET documents = usage.documents + 1, bytes = usage.bytes + excluded.bytes;
        ELSIF TG_OP = 'UPDATE' THEN
            UPDATE usage SET bytes = bytes + octet_length(NEW.fields) - octet_length(OLD.fields)
                WHERE owner = OLD.owner;
        ELSE
            UPDATE usage SET documents = documents - 1, bytes = bytes - octet_length(OLD.fields)
                WHERE owner = OLD.owner;
            DELETE FROM usage WHERE owner = OLD.owner AND documents = 0;
        END IF;
        RETURN NULL;
    END $$;
    CREATE TRIGGER documents_usage AFTER INSERT OR UPDATE OF fields OR DELETE ON documents
        FOR EACH ROW EXECUTE FUNCTION count_usage();
)",
                            // A document's path takes room too, and can be far longer than its fields.
                            R"(
    CREATE OR REPLACE FUNCTION count_usage() RETURNS trigger LANGUAGE plpgsql AS $$
    BEGIN
        IF TG_OP = 'INSERT' THEN
            INSERT INTO usage
                VALUES (NEW.owner, 1, octet_length(NEW.collection) + octet_length(NEW.id) + octet_length(NEW.fields))
                ON CONFLICT (owner) DO UPDATE
                SET documents = usage.documents + 1, bytes = usage.bytes + excluded.bytes;
        ELSIF TG_OP = 'UPDATE' THEN
            UPDATE usage SET bytes = bytes + octet_length(NEW.fields) - octet_length(OLD.fields)
                WHERE owner = OLD.owner;
        ELSE
            UPDATE usage SET documents = documents - 1,
                             bytes = bytes - octet_length(OLD.collection) - octet_length(OLD.id) - octet_length(OLD.fields)
                WHERE owner = OLD.owner;
            DELETE FROM usage WHERE owner = OLD.owner AND documents = 0;
        END IF;
        RETURN NULL;
    END $$;
    DELETE FROM usage;
    INSERT INTO usage SELECT owner, count(*), sum(octet_length(collection) + octet_length(id) + octet_length(fields))
        FROM documents GROUP BY owner;
)"};

/// Held while a server checks or updates the schema, so that servers starting together take turns.
constexpr const char* LockSchema = "SELECT pg_advisory_xact_lock(7306231)";

/// Both give the documents whose fields before them take no more than $3 bytes, so that no more than those bytes and
/// one document come across, however large the collection's documents are.
constexpr const char* SelectTop =
    "SELECT id, fields FROM (SELECT id, ranking, fields, "
    "sum(octet_length(fields)) OVER (ORDER BY ranking DESC, id) - octet_length(fields) AS before FROM documents "
    "WHERE collection = $1 AND ranking IS NOT NULL ORDER BY ranking DESC, id LIMIT $2) AS top "
    "WHERE before <= $3 ORDER BY ranking DESC, id";
constexpr const char* SelectFirst =
    "SELECT id, fields FROM (SELECT id, fields, sum(octet_length(fields)) OVER (ORDER BY id) - octet_length(fields) "
    "AS before FROM documents WHERE collection = $1 ORDER BY id LIMIT $2) AS first WHERE before <= $3 ORDER BY id";

constexpr const char* BeginWrite = "BEGIN ISOLATION LEVEL SERIALIZABLE";
constexpr const char* BeginRead = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";

/// A transaction that keeps meeting others, or losing its connection, is given up after this many runs.
constexpr int MaxRuns = 100;

class PostgresTransaction final : public Transaction {
public:
    explicit PostgresTransaction(PostgresConnection& connection) : connection(connection) {}

    /// The first error of the database, which may have been caught by the work: it aborts the whole transaction.
    std::exception_ptr Failure() const { return failure; }

    std::optional<Json> Get(std::string_view path) override {
        const PostgresRows rows = Run("SELECT fields FROM documents WHERE collection = $1 AND id = $2",
                                      {DocumentPath::Parent(path), DocumentPath::Id(path)});
        if (rows.Count() == 0) return std::nullopt;
        return Json::parse(rows.Text(0, 0));
    }

    void Put(std::string_view path, std::string_view owner, const Json& fields) override {
        const std::string_view collection = DocumentPath::Parent(path);
        Run("INSERT INTO documents VALUES ($1, $2, $3, $4, $5) ON CONFLICT (collection, id) DO UPDATE "
            "SET ranking = excluded.ranking, fields = excluded.fields",
            {collection, DocumentPath::Id(path), owner, RankingValue(collection, fields), DumpJson(fields)});
    }

    void Delete(std::string_view path) override {
        Run("DELETE FROM documents WHERE collection = $1 AND id = $2",
            {DocumentPath::Parent(path), DocumentPath::Id(path)});
    }

    void DeleteOwnedBy(std::string_view owner) override { Run("DELETE FROM documents WHERE owner = $1", {owner}); }

    void DeleteOwnedBy(std::string_view owner, std::string_view collection) override {
        Run("DELETE FROM documents WHERE owner = $1 AND collection = $2", {owner, collection});
    }

    std::vector<StoredDocument> ListOwnedBy(std::string_view owner, std::string_view collection) override {
        const PostgresRows rows = Run(
            "SELECT id, fields FROM documents WHERE owner = $1 AND collection = $2 ORDER BY id", {owner, collection});
        std::vector<StoredDocument> documents;
        for (int row = 0; row < rows.Count(); ++row) {
            documents.push_back({std::string(rows.Text(row, 0)), Json::parse(rows.Text(row, 1))});
        }
        return documents;
    }

    std::vector<StoredDocument> List(std::string_view collection, std::size_t limit, std::size_t maxBytes) override {
        return SelectDocuments(SelectFirst, collection, limit, maxBytes);
    }

    std::vector<StoredDocument> Top(std::string_view collection, std::size_t limit, std::size_t maxBytes) override {
        return SelectDocuments(SelectTop, collection, limit, maxBytes);
    }

    std::size_t CountUpTo(std::string_view collection, std::size_t limit) override {
        const PostgresRows rows =
            Run("SELECT count(*) FROM (SELECT 1 FROM documents WHERE collection = $1 LIMIT $2) AS counted",
                {collection, static_cast<std::int64_t>(std::min<std::size_t>(limit, INT64_MAX))});
        return static_cast<std::size_t>(std::stoll(std::string(rows.Text(0, 0))));
    }

    StoredUsage UsageOf(std::string_view owner) override {
        const PostgresRows rows = Run("SELECT documents, bytes FROM usage WHERE owner = $1", {owner});
        if (rows.Count() == 0) return {};
        return {std::stoll(std::string(rows.Text(0, 0))), std::stoll(std::string(rows.Text(0, 1)))};
    }

private:
    PostgresRows Run(const char* sql, const std::vector<PostgresValue>& values) {
        try {
            return connection.Execute(sql, values);
        } catch (const PostgresError&) {
            if (!failure) failure = std::current_exception();
            throw;
        }
    }

    std::vector<StoredDocument> SelectDocuments(const char* sql, std::string_view collection, std::size_t limit,
                                                std::size_t maxBytes) {
        const auto asInteger = [](std::size_t value) {
            return static_cast<std::int64_t>(std::min<std::size_t>(value, std::numeric_limits<std::int64_t>::max()));
        };
        const PostgresRows rows = Run(sql, {collection, asInteger(limit), asInteger(maxBytes)});
        std::vector<StoredDocument> documents;
        std::size_t bytes = 0;
        for (int row = 0; row < rows.Count(); ++row) {
            bytes += rows.Text(row, 1).size();
            if (bytes > maxBytes) throw ScanTooLarge();
            documents.push_back({std::string(rows.Text(row, 0)), Json::parse(rows.Text(row, 1))});
        }
        return documents;
    }

    PostgresConnection& connection;
    std::exception_ptr failure;
};

bool IsConflict(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const PostgresError& postgresError) {
        return postgresError.IsConflict();
    } catch (...) {
        return false;
    }
}

void RollBack(PostgresConnection& connection) {
    try {
        connection.ExecuteScript("ROLLBACK");
    } catch (const PostgresError&) {
        // The connection is lost, and with it the transaction; it is not used again.
    }
}

enum class Outcome { Done, RunAgain };

/// Ends a transaction that has not been committed. A conflict, or a lost connection, only means that it should run
/// again; `reason` keeps which it was.
Outcome Abandon(PostgresConnection& connection, const std::exception_ptr& failure, std::exception_ptr& reason) {
    const bool isLost = !connection.IsOpen();
    RollBack(connection);
    if (!isLost && !IsConflict(failure)) std::rethrow_exception(failure);
    reason = failure;
    return Outcome::RunAgain;
}

/// Runs `work` in one transaction. `RunAgain` means that it changed nothing and may well succeed on another run, for
/// the `reason` given.
Outcome RunOnce(PostgresConnection& connection, const char* begin, const Storage::Work& work,
                std::exception_ptr& reason) {
    try {
        // The server may have closed the connection while it waited in the pool.
        connection.ExecuteScript(begin);
    } catch (const PostgresError&) {
        return Abandon(connection, std::current_exception(), reason);
    }

    PostgresTransaction transaction(connection);
    try {
        work(transaction);
    } catch (...) {
        return Abandon(connection, transaction.Failure() ? transaction.Failure() : std::current_exception(), reason);
    }
    if (transaction.Failure()) return Abandon(connection, transaction.Failure(), reason);

    try {
        connection.ExecuteScript("COMMIT");
    } catch (const PostgresError& error) {
        // A lost connection leaves it unknown whether the commit happened, so the work must not run again.
        if (!error.IsConflict()) throw;
        reason = std::current_exception();
        return Outcome::RunAgain;
    }
    return Outcome::Done;
}

/// A pause of up to 2^run milliseconds, at most 32, drawn at random so that the writers that met go apart.
void WaitBeforeRun(int run) {
    thread_local std::minstd_rand random(std::random_device{}());
    const int longest = 1 << std::min(run, 5);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (longest * 1000)));
}

}  // namespace

/// A connection of the pool, given back when it ends if it can be used again.
class PostgresStorage::Lease {
public:
    explicit Lease(PostgresStorage& storage) : storage(storage), connection(storage.Take()) {}
    ~Lease() { storage.GiveBack(std::move(connection)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    PostgresConnection& operator*() const { return *connection; }

private:
    PostgresStorage& storage;
    std::unique_ptr<PostgresConnection> connection;
};

PostgresStorage::PostgresStorage(std::string url, std::size_t maxConnections)
    : Storage(WriterShare::SlightOnADatabase),
      url(std::move(url)),
      maxConnections(std::max<std::size_t>(maxConnections, 1)) {
    const Lease connection(*this);
    (*connection).ExecuteScript("BEGIN");
    try {
        (*connection).Execute(LockSchema);
        (*connection).ExecuteScript("CREATE TABLE IF NOT EXISTS tessal_schema (version INTEGER NOT NULL)");
        const PostgresRows rows = (*connection).Execute("SELECT version FROM tessal_schema");
        std::size_t version = 0;
        if (rows.Count() == 0) {
            (*connection).Execute("INSERT INTO tessal_schema VALUES (0)");
        } else {
            version = std::stoul(std::string(rows.Text(0, 0)));
        }
        if (version > Schema.size()) {
            throw PostgresError("The database was made by a newer version of tessal-server", "");
        }
        for (; version < Schema.size(); ++version) (*connection).ExecuteScript(Schema[version]);
        (*connection).Execute("UPDATE tessal_schema SET version = $1", {static_cast<std::int64_t>(version)});
        (*connection).ExecuteScript("COMMIT");
    } catch (...) {
        RollBack(*connection);
        throw;
    }
}

PostgresStorage::~PostgresStorage() = default;

void PostgresStorage::Read(const Work& work) {
    Run(BeginRead, work);
}

void PostgresStorage::Write(const Work& work, std::string_view writer) {
    // Writers here are many, but each write holds a connection of the pool, and a worker while it waits: one
    // account's large batches are held back as they are where there is one writer. What is counted is the time that
    // its runs held a connection, refused or not, and not the waits between them.
    const WriterShare::Turn turn(share, writer);
    WriterShare::Clock::duration held{};
    try {
        Run(BeginWrite, work, &held);
    } catch (...) {
        share.Charge(writer, held, WriterShare::Clock::now());
        throw;
    }
    share.Charge(writer, held, WriterShare::Clock::now());
}

void PostgresStorage::Run(const char* begin, const Work& work, WriterShare::Clock::duration* held) {
    for (int run = 1;; ++run) {
        std::exception_ptr reason;
        {
            const Lease connection(*this);
            const WriterShare::Clock::time_point start = WriterShare::Clock::now();
            const auto count = [&] {
                if (held) *held += WriterShare::Clock::now() - start;
            };
            Outcome outcome{};
            try {
                outcome = RunOnce(*connection, begin, work, reason);
            } catch (...) {
                count();
                throw;
            }
            count();
            if (outcome == Outcome::Done) return;
        }
        if (run == MaxRuns) {
            // Connections that keep being lost are the server's trouble, not other writers'.
            if (!IsConflict(reason)) std::rethrow_exception(reason);
            throw PostgresError("PostgreSQL: the transaction kept meeting others and was given up", "40001");
        }
        WaitBeforeRun(run);
    }
}

std::string PostgresStorage::ExplainTop() {
    const Lease connection(*this);
    const std::string sql = std::string("EXPLAIN ") + SelectTop;
    const PostgresRows rows =
        (*connection).Execute(sql.c_str(), {"challenges/2026-03/players", std::int64_t{50}, std::int64_t{1} << 30});
    std::string plan;
    for (int row = 0; row < rows.Count(); ++row) plan.append(rows.Text(row, 0)).append("\n");
    return plan;
}

std::string PostgresStorage::Dump() {
    const Lease connection(*this);
    const PostgresRows rows =
        (*connection)
            .Execute("SELECT collection || '/' || id || ' ' || owner || fields FROM documents ORDER BY collection, id");
    std::string text;
    for (int row = 0; row < rows.Count(); ++row) text.append(rows.Text(row, 0)).append("\n");
    return text;
}

std::unique_ptr<PostgresConnection> PostgresStorage::Take() {
    std::unique_lock lock(mutex);
    returned.wait(lock, [&] { return !idle.empty() || numOpen < maxConnections; });
    if (!idle.empty()) {
        auto connection = std::move(idle.back());
        idle.pop_back();
        return connection;
    }
    ++numOpen;
    lock.unlock();
    try {
        return std::make_unique<PostgresConnection>(url);
    } catch (...) {
        lock.lock();
        --numOpen;
        returned.notify_one();
        throw;
    }
}

void PostgresStorage::GiveBack(std::unique_ptr<PostgresConnection> connection) {
    const std::lock_guard lock(mutex);
    if (connection->IsIdle()) {
        idle.push_back(std::move(connection));
    } else {
        --numOpen;
    }
    returned.notify_one();
}

}  // namespace Tessal
