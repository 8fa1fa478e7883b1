#include "backend/storage/PostgresConnection.h"

#include <array>

#include <libpq-fe.h>

#include "base/Strings.h"

namespace Tessal {
namespace {

/// The primary message only: the details of an error can quote the values that were bound.
PostgresError ErrorOf(const PGresult* result) {
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return {std::string("PostgreSQL: ") + (message ? message : "the statement failed"), state ? state : ""};
}

PostgresError ConnectionErrorOf(const PGconn* connection) {
    return {"PostgreSQL: " + Strings::ReplaceAll(Strings::Trim(PQerrorMessage(connection)), "\n\t", " "), ""};
}

}  // namespace

PostgresRows::PostgresRows(pg_result* result) : result(result, PQclear) {}

int PostgresRows::Count() const {
    return PQntuples(result.get());
}

std::string_view PostgresRows::Text(int row, int column) const {
    return {PQgetvalue(result.get(), row, column), static_cast<std::size_t>(PQgetlength(result.get(), row, column))};
}

bool PostgresRows::IsNull(int row, int column) const {
    return PQgetisnull(result.get(), row, column) != 0;
}

PostgresConnection::PostgresConnection(const std::string& url, const std::string& database)
    : connection(nullptr, PQfinish) {
    // Settings before the URL are defaults that it may change; those after it hold whatever it says. A statement
    // ends after 30 s, and a database that has gone silent is noticed within about a minute, idle or not, so that a
    // partition cannot hold a worker, or a stop, for long.
    std::vector<const char*> keys{"connect_timeout", "application_name",    "options",          "keepalives",
                                  "keepalives_idle", "keepalives_interval", "keepalives_count", "tcp_user_timeout",
                                  "dbname",          "client_encoding"};
    std::vector<const char*> values{
        "10", "tessal-server", "-c statement_timeout=30000", "1", "30", "10", "3", "60000", url.c_str(), "UTF8"};
    if (!database.empty()) {
        keys.push_back("dbname");
        values.push_back(database.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    connection.reset(PQconnectdbParams(keys.data(), values.data(), 1));
    if (!connection) throw PostgresError("PostgreSQL: out of memory", "");
    if (PQstatus(connection.get()) != CONNECTION_OK) throw ConnectionErrorOf(connection.get());
    // Notices such as "already exists, skipping" would otherwise go to standard error.
    PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection() = default;

PostgresRows PostgresConnection::Execute(const char* sql, const std::vector<PostgresValue>& values) {
    auto found = prepared.find(std::string_view(sql));
    if (found == prepared.end()) {
        const std::string name = "s" + std::to_string(prepared.size());
        Check(PQprepare(connection.get(), name.c_str(), sql, 0, nullptr));
        found = prepared.emplace(sql, name).first;
    }
    std::vector<const char*> texts;
    for (const PostgresValue& value : values) texts.push_back(value.text ? value.text->c_str() : nullptr);
    return Check(PQexecPrepared(connection.get(), found->second.c_str(), static_cast<int>(texts.size()), texts.data(),
                                nullptr, nullptr, 0));
}

void PostgresConnection::ExecuteScript(const char* sql) {
    Check(PQexec(connection.get(), sql));
}

bool PostgresConnection::IsOpen() const {
    return PQstatus(connection.get()) == CONNECTION_OK;
}

bool PostgresConnection::IsIdle() const {
    return IsOpen() && PQtransactionStatus(connection.get()) == PQTRANS_IDLE;
}

PostgresRows PostgresConnection::Check(pg_result* result) {
    PostgresRows rows(result);
    if (!result) throw ConnectionErrorOf(connection.get());
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return rows;
    if (!IsOpen()) throw ConnectionErrorOf(connection.get());
    throw ErrorOf(result);
}

}  // namespace Tessal
