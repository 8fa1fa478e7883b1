/*
 * Checks that a player's data is gone from both the backend and the device. A script first notes
 * the signed-in player, then has the account deleted, and last runs the check, which can no longer
 * ask the game who that was. The check reads the SQLite files directly through Select, and any row
 * that comes back is a failure that names what was left.
 */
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
    // Held outside the session's state, so it outlasts the player's sign-out. A second call
    // replaces the first player.
    rememberedPlayer = App::UserId();
}

/// The rows that `sql` selects, as text, with the player's id bound to ?1.
std::vector<std::string> Select(const std::string& file, const char* sql, const std::string& userId) {
    sqlite3* opened = nullptr;
    // Opening read-only also means that a missing file is not created, so it fails here and does
    // not pass as an empty database.
    if (sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        // This has to happen before Fail, as no owner holds it yet.
        sqlite3_close_v2(opened);
        Fail("Cannot read {}", file);
    }
    // Declared before the statement's owner and so destroyed after it: the statement is finalized
    // first, then the connection closed.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close_v2);
    // The game may hold a lock on the file, so a query waits up to two seconds for it.
    sqlite3_busy_timeout(opened, 2000);

    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(opened, sql, -1, &prepared, nullptr) != SQLITE_OK) {
        Fail("Cannot query {}: {}", file, sqlite3_errmsg(opened));
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // One binding serves every ?1 in the query, however often it appears.
    sqlite3_bind_text(prepared, 1, userId.c_str(), static_cast<int>(userId.size()), SQLITE_TRANSIENT);

    std::vector<std::string> rows;
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        // The column's text belongs to the statement and lasts only until the next step, so each
        // row is copied into a string.
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
    }
    return rows;
}

void ExpectForgotten(Session& session, const Arguments&) {
    // An empty id would make the search meaningless, so remember-player has to come first.
    if (rememberedPlayer.empty()) Fail("No player was remembered");
    if (!session.state.serverUrl.empty()) Fail("Only the embedded backend can be looked into");
    // In the queries below, instr finds the id anywhere inside a text, so for a player "ab12" a
    // document in the collection "users/ab12/items" counts even if its owner is someone else.
    const std::string& folder = session.state.dataFolder;
    // The server's documents owned by the player, or that name them in their path or fields.
    const auto stored = Select(folder + "/backend/backend.db",
                               "SELECT collection || '/' || id FROM documents "
                               "WHERE owner = ?1 OR id = ?1 OR instr(collection, ?1) > 0 OR instr(fields, ?1) > 0",
                               rememberedPlayer);
    if (!stored.empty()) Fail("The backend still holds {}", Strings::Join(stored, ", "));
    // What the device keeps for the player: writes still to send, copies of documents and answered queries.
    const auto kept = Select(folder + "/device/embedded/documents.db",
                             "SELECT 'a pending write' FROM pending WHERE user = ?1 "
                             "UNION ALL SELECT 'a copy of ' || collection || '/' || id FROM copies "
                             "WHERE user = ?1 OR instr(fields, ?1) > 0 "
                             "UNION ALL SELECT 'a query' FROM answered_queries WHERE user = ?1",
                             rememberedPlayer);
    // UNION ALL keeps equal rows, so two writes still pending are listed as "a pending write, a
    // pending write".
    if (!kept.empty()) Fail("The device still keeps {}", Strings::Join(kept, ", "));
}

const Command commands[] = {
    {"remember-player", "Notes who is signed in, for expect-forgotten", RememberPlayer},
    {"expect-forgotten", "The backend and the device keep nothing by or about the remembered player", ExpectForgotten},
};

}  // namespace
}  // namespace Tessal::Drive
