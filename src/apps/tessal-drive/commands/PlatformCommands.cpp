#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Strings.h"
#include "game/core/App.h"

namespace Tessal::Drive {
namespace {

/// The player that `expect-forgotten` looks for.
std::string rememberedPlayer;

void RememberPlayer(Session& session, const Arguments&) {
    session.Start();
    if (!App::IsSessionActive()) Fail("Nobody is signed in");
    rememberedPlayer = App::UserId();
}

/// The embedded backend's documents that are owned by the player, or that name them in their path or fields.
std::vector<std::string> DocumentsAbout(const std::string& dataFolder, const std::string& userId) {
    const std::string file = dataFolder + "/backend/backend.db";
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(opened);
        Fail("Cannot read {}", file);
    }
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close_v2);
    sqlite3_busy_timeout(opened, 2000);

    sqlite3_stmt* prepared = nullptr;
    constexpr const char* Sql =
        "SELECT collection || '/' || id FROM documents "
        "WHERE owner = ?1 OR id = ?1 OR instr(collection, ?1) > 0 OR instr(fields, ?1) > 0";
    if (sqlite3_prepare_v2(opened, Sql, -1, &prepared, nullptr) != SQLITE_OK) {
        Fail("Cannot query {}: {}", file, sqlite3_errmsg(opened));
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    sqlite3_bind_text(prepared, 1, userId.c_str(), static_cast<int>(userId.size()), SQLITE_TRANSIENT);

    std::vector<std::string> paths;
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        paths.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
    }
    return paths;
}

void ExpectForgotten(Session& session, const Arguments&) {
    if (rememberedPlayer.empty()) Fail("No player was remembered");
    if (!session.state.serverUrl.empty()) Fail("Only the embedded backend can be looked into");
    const std::vector<std::string> left = DocumentsAbout(session.state.dataFolder, rememberedPlayer);
    if (!left.empty()) Fail("The backend still holds {}", Strings::Join(left, ", "));
}

const Command commands[] = {
    {"remember-player", "Notes who is signed in, for expect-forgotten", RememberPlayer},
    {"expect-forgotten", "The backend holds nothing by or about the remembered player", ExpectForgotten},
};

}  // namespace
}  // namespace Tessal::Drive
