#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/storage/PostgresConnection.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"

namespace Tessal {

/// A database of its own on the PostgreSQL server that TESSAL_TEST_POSTGRES names (./test.sh starts one), or another
/// variable, dropped again at the end. Without the variable there is none, and the tests that need it are skipped.
class TestDatabase {
public:
    static constexpr const char* Missing =
        "No PostgreSQL to test on: set TESSAL_TEST_POSTGRES to a postgresql:// URL, as ./test.sh does";

    explicit TestDatabase(const char* variable = "TESSAL_TEST_POSTGRES") {
        const char* server = std::getenv(variable);
        if (!server || !*server) return;
        serverUrl = server;
        name = "tessal_test_" + Strings::ToLower(Secrets::NewId());
        // The name is made here, of letters and digits only.
        PostgresConnection(serverUrl).ExecuteScript(("CREATE DATABASE " + name).c_str());
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase() {
        if (name.empty()) return;
        try {
            PostgresConnection(serverUrl).ExecuteScript(("DROP DATABASE " + name + " WITH (FORCE)").c_str());
        } catch (const PostgresError&) {
            // The throwaway server goes, and its databases with it.
        }
    }

    bool Exists() const { return !name.empty(); }

    /// The URL of the server with this database in place of the one that it named.
    std::string Url() const {
        const std::size_t hostStart = serverUrl.find("://") + 3;
        const std::size_t pathStart = serverUrl.find_first_of("/?", hostStart);
        const std::size_t queryStart = serverUrl.find('?', hostStart);
        return serverUrl.substr(0, pathStart) + "/" + name +
               (queryStart == std::string::npos ? "" : serverUrl.substr(queryStart));
    }

private:
    std::string serverUrl;
    std::string name;
};

/// The two databases that a real tessal-server runs on, as a test's parameter.
enum class Database { Sqlite, Postgres };

/// Names each instance of a test that takes a `Database`.
inline std::string DatabaseName(const testing::TestParamInfo<Database>& info) {
    return info.param == Database::Sqlite ? "Sqlite" : "Postgres";
}

/// A tessal-server's arguments to listen on loopback, on `database` where one is given, with `more` after them.
inline std::vector<std::string> ServerArguments(const TestDatabase* database,
                                                const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments{"--listen", "127.0.0.1:0"};
    if (database) arguments.insert(arguments.end(), {"--database", database->Url()});
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

}  // namespace Tessal
