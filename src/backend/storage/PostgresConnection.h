#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace Tessal {

/// The server refused a statement or could not be reached. `State` is PostgreSQL's five-character code, empty when
/// the connection itself failed.
class PostgresError : public std::runtime_error {
public:
    PostgresError(const std::string& message, std::string state)
        : std::runtime_error(message), state(std::move(state)) {}

    const std::string& State() const { return state; }

    /// Another transaction got in the way; running the same one again may succeed.
    bool IsConflict() const { return state == "40001" || state == "40P01"; }

private:
    std::string state;
};

/// The rows that a statement returned, as text.
class PostgresRows {
public:
    int Count() const;
    std::string_view Text(int row, int column) const;
    bool IsNull(int row, int column) const;

private:
    friend class PostgresConnection;
    explicit PostgresRows(pg_result* result);

    std::unique_ptr<pg_result, void (*)(pg_result*)> result;
};

/// A value bound to a statement's $n: a text, a whole number or null. A text cannot hold a zero byte, which would cut
/// it short, so `std::invalid_argument` refuses one.
class PostgresValue {
public:
    PostgresValue(std::string_view text) : text(Checked(text)) {}
    PostgresValue(const char* text) : text(Checked(text)) {}
    PostgresValue(const std::string& text) : text(Checked(text)) {}
    PostgresValue(std::int64_t number) : text(std::to_string(number)) {}
    PostgresValue(std::optional<std::int64_t> number) {
        if (number) text = std::to_string(*number);
    }

private:
    friend class PostgresConnection;

    static std::string Checked(std::string_view text) {
        if (text.find('\0') != std::string_view::npos)
            throw std::invalid_argument("A text for PostgreSQL holds a zero byte");
        return std::string(text);
    }

    std::optional<std::string> text;
};

/// One connection to a PostgreSQL server, for one thread at a time. Statements are literals and values are bound, so
/// no input can change what a statement does; each is prepared once per connection.
class PostgresConnection {
public:
    /// `url` is a postgresql:// URL or a list of key=value settings; a password is best left to PGPASSWORD or a
    /// password file. A non-empty `database` replaces the one that `url` names. Throws `PostgresError`.
    explicit PostgresConnection(const std::string& url, const std::string& database = "");
    ~PostgresConnection();

    PostgresRows Execute(const char* sql, const std::vector<PostgresValue>& values = {});

    /// Runs statements that take no values, such as a schema, in one go.
    void ExecuteScript(const char* sql);

    /// False once the connection has been lost; it cannot be used again.
    bool IsOpen() const;

    /// Open, and outside any transaction.
    bool IsIdle() const;

private:
    PostgresRows Check(pg_result* result);

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> connection;
    /// The name of each statement prepared on this connection, by its text.
    std::map<std::string, std::string, std::less<>> prepared;
};

}  // namespace Tessal
