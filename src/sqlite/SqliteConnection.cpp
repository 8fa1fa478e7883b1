/*
 * Opens a SQLite file kept private to its owner, brings its schema up to date and runs
 * transactions and cached statements on it. The constructor tightens the file's access, opens it,
 * reads its version and then runs the missing schema steps in one write transaction. A statement
 * is compiled once, kept by its text and lent out as SqliteRows, which reset it when they go, so
 * rows of the same text must not overlap. Failed calls become SqliteError.
 */
#include "sqlite/SqliteConnection.h"

#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Log.h"

namespace Tessal {
namespace {

constexpr int BusyTimeoutMs = 10'000;

void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        const char* file = sqlite3_db_filename(database, "main");
        throw SqliteError(fmt::format("{}: {}", file != nullptr ? file : "Database", sqlite3_errmsg(database)));
    }
}

/// Makes the database file readable by its owner alone before SQLite opens it, since SQLite gives its journals the
/// file's own access. A file made by an older version, or by the sqlite3 tool, is tightened, and so are its journals.
void RestrictToOwner(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    Files::MakeFolders(file.parent_path(), Files::Access::OwnerOnly);
    // O_EXCL leaves an existing file to the loop below, and a new one is private from its first
    // moment. A failure here is left for sqlite3_open_v2 to report.
    if (const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0) close(made);
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
        const fs::path path = file.string() + ending;
        std::error_code error;
        if (!fs::exists(path, error)) continue;
        if (fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error); error) {
            Log::Warning("Could not make {} readable by its owner alone: {}", path.string(), error.message());
        }
    }
}

}  // namespace

// The deleter resets and does not finalize, since the connection keeps the statement for its next
// use.
SqliteRows::SqliteRows(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

bool SqliteRows::Next() {
    const int result = sqlite3_step(statement.get());
    Check(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
}

std::string_view SqliteRows::Text(int column) const {
    // The text is asked for before its length, since the call may convert the value. A NULL column
    // gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))};
}

std::int64_t SqliteRows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

void SqliteRows::Bind(int index, std::string_view value) {
    // A null pointer would bind NULL instead of the empty text.
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_db_handle(statement.get()),
          sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteRows::Bind(int index, std::optional<std::int64_t> value) {
    Check(sqlite3_db_handle(statement.get()),
          value ? sqlite3_bind_int64(statement.get(), index, *value) : sqlite3_bind_null(statement.get(), index));
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::span<const char* const> schema)
    : database(nullptr, sqlite3_close_v2) {
    RestrictToOwner(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a handle even when opening fails, and that one must be closed too.
    database.reset(opened);
    if (result != SQLITE_OK) throw SqliteError(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));
    sqlite3_busy_timeout(opened, BusyTimeoutMs);

    // Read before the journal mode is set, which can write to the file, so that a newer file is
    // refused unchanged.
    const bool upToDate = CheckedVersion(schema.size()) == schema.size();
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    if (upToDate) return;
    WriteTransaction([&] {
        // The version is read again under the write lock, as another process may have run the
        // steps meanwhile. At version 2 of 5, steps 2, 3 and 4 run; a failure undoes them together
        // with the version.
        for (const char* step : schema.subspan(CheckedVersion(schema.size()))) ExecuteScript(step);
        ExecuteScript(fmt::format("PRAGMA user_version = {}", schema.size()));
    });
}

void SqliteConnection::WriteTransaction(const std::function<void()>& body) {
    // Taking the write lock at once keeps the body from failing halfway because another connection
    // wrote first.
    RunTransaction("BEGIN IMMEDIATE", body);
}

void SqliteConnection::ReadTransaction(const std::function<void()>& body) {
    RunTransaction("BEGIN", body);
}

bool SqliteConnection::InTransaction() const {
    return sqlite3_get_autocommit(database.get()) == 0;
}

sqlite3_stmt* SqliteConnection::Prepare(const char* sql) {
    auto known = statements.find(std::string_view(sql));
    if (known == statements.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(database.get(),
              sqlite3_prepare_v3(database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        known = statements.try_emplace(sql, statement, sqlite3_finalize).first;
    }
    return known->second.get();
}

void SqliteConnection::ExecuteScript(const std::string& sql) {
    Check(database.get(), sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void SqliteConnection::RunTransaction(const char* begin, const std::function<void()>& body) {
    Execute(begin);
    try {
        body();
        // Inside the try, so that a failed commit is rolled back as well.
        Execute("COMMIT");
    } catch (...) {
        // Without the check, a ROLLBACK after SQLite's own would throw and hide the first error.
        if (InTransaction()) Execute("ROLLBACK");
        throw;
    }
}

std::size_t SqliteConnection::CheckedVersion(std::size_t newestKnown) {
    SqliteRows rows = Select("PRAGMA user_version");
    rows.Next();
    const auto version = static_cast<std::size_t>(rows.Integer(0));
    if (version > newestKnown) {
        throw SqliteError(
            fmt::format("{} was written by a newer version of this program (schema {}, this one knows {})",
                        sqlite3_db_filename(database.get(), "main"), version, newestKnown));
    }
    return version;
}

}  // namespace Tessal
