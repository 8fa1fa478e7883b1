#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Tessal {

/// The database could not do what was asked: the disk is full, the file is damaged or too new.
class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rows of one running statement.
class SqliteRows {
public:
    /// Moves to the next row; false when there is none.
    bool Next();

    /// Valid until the next call of `Next`.
    std::string_view Text(int column) const;
    std::int64_t Integer(int column) const;

private:
    friend class SqliteConnection;

    explicit SqliteRows(sqlite3_stmt* statement);
    void Bind(int index, std::string_view value);
    void Bind(int index, std::optional<std::int64_t> value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// One connection to a database file whose commits survive a power cut. For one thread at a time.
/// Statements are literals and values are bound, so no input can change what a statement does.
class SqliteConnection {
public:
    /// Opens or creates `file`. Step n of `schema` takes it from version n to n + 1, and the missing steps are run.
    /// A file of a newer version is refused and left untouched.
    SqliteConnection(const std::filesystem::path& file, std::span<const char* const> schema);

    template <class... Values>
    SqliteRows Select(const char* sql, const Values&... values) {
        SqliteRows rows(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    template <class... Values>
    void Execute(const char* sql, const Values&... values) {
        Select(sql, values...).Next();
    }

    /// Commits all that `body` does, or nothing if it throws.
    void WriteTransaction(const std::function<void()>& body);

    /// Shows `body` the database as of one moment.
    void ReadTransaction(const std::function<void()>& body);

    /// False after an error that made SQLite roll back by itself, as a full disk can.
    bool InTransaction() const;

private:
    sqlite3_stmt* Prepare(const char* sql);
    void ExecuteScript(const std::string& sql);
    void RunTransaction(const char* begin, const std::function<void()>& body);
    std::size_t CheckedVersion(std::size_t newestKnown);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>, std::less<>> statements;
};

}  // namespace Tessal
