/*
 * Serves two cached leaderboards, one for the current challenge and one for the frontier. `Serve`
 * decides under the mutex whether the cached text will do, whether deleted players must first be
 * pruned from it, or whether it has to be rebuilt. `Prune` and `Rebuild` release the mutex while
 * they read storage and take it again to publish. The count of deletions kept in storage tells a
 * board that it may show someone who is gone.
 */
#include "backend/functions/Leaderboards.h"

#include <algorithm>
#include <set>
#include <vector>

#include "backend/ChallengeCalendar.h"
#include "backend/Paths.h"
#include "backend/storage/Storage.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

constexpr std::size_t NumRows = 50;
constexpr TimeSpan Lifetime = TimeSpan::FromMinutes(5);

/// A player writes their own avatar, and every other player's game has to be able to read the board.
Json AvatarOf(const Json& user) {
    // The avatar must be an object whose values are all integers and whose text fits in 1024
    // bytes. Anything else is replaced by an empty object, so the row itself stays on the board.
    constexpr std::size_t MaxBytes = 1024;
    const Json avatar = user.value("avatar", Json());
    const bool isSound = avatar.is_object() && std::all_of(avatar.begin(), avatar.end(), IsInteger) &&
                         DumpJson(avatar).size() <= MaxBytes;
    return isSound ? avatar : Json::object();
}

Json ChallengeRow(const std::string& userId, const Json& score, const Json& user) {
    return {{"userId", userId},
            {"nickname", TextOr(user, "nickname")},
            {"stars", score.at("stars")},
            {"avatar", AvatarOf(user)}};
}

/// The name comes from the user document, where it has been checked and is up to date.
Json FrontierRow(const std::string& userId, const Json& score, const Json& user) {
    return {{"userId", userId}, {"nickname", TextOr(user, "nickname")}, {"total", score.at("total")}};
}

}  // namespace

Json Leaderboards::Challenge(const FunctionCall& call) {
    // The tag is part of the collection's path, so a new tag makes the cached board count as
    // another collection's and forces a rebuild.
    return Serve(challenge, Paths::ChallengePlayers(ChallengeCalendar::Tag(call.now)), ChallengeRow, call);
}

Json Leaderboards::Frontier(const FunctionCall& call) {
    return Serve(frontier, std::string(Paths::FrontierLeaderboard), FrontierRow, call);
}

std::string Leaderboards::Serve(Board& board, const std::string& collection, MakeRow makeRow,
                                const FunctionCall& call) {
    // Read before the mutex is taken, so that storage access does not hold up other requests.
    const std::int64_t deletions = IntegerOr(call.transaction.GetOrEmpty(Paths::Deletions), "count");
    std::unique_lock lock(mutex);
    for (;;) {
        const bool isOfCollection = board.collection == collection && !board.text.empty();
        // A board built at 12:00 is fresh up to but not including 12:05. A call whose time lies
        // before `builtAt` does not count it as fresh either.
        const bool isFresh = isOfCollection && call.now >= board.builtAt && call.now < board.builtAt + Lifetime;
        if (isFresh && board.deletions >= deletions) return board.text;
        if (isFresh) return Prune(board, lock, deletions, call);
        // Whoever asks while the board is rebuilt gets the one that it replaces, if it is this board at all.
        if (board.isRebuilding && isOfCollection) return board.text;
        if (!board.isRebuilding) {
            Rebuild(board, lock, collection, deletions, makeRow, call);
            return board.text;
        }
        // Reached when another request is rebuilding and there is no board of this collection to
        // serve meanwhile. The loop then checks everything again, as a wake-up may be spurious or
        // follow a failed rebuild, in which case a waiter takes over.
        rebuilt.wait(lock);
    }
}

std::string Leaderboards::Prune(Board& board, std::unique_lock<std::mutex>& lock, std::int64_t deletions,
                                const FunctionCall& call) {
    // Copied with the ids and the collection, because the board may be replaced once the mutex is
    // released.
    const std::uint64_t generation = board.generation;
    std::vector<std::string> ids;
    for (const Json& row : board.rows) ids.push_back(row.at("userId").get<std::string>());
    const std::string collection = board.collection;
    lock.unlock();
    std::set<std::string> deleted;
    for (const std::string& id : ids) {
        if (!call.transaction.Get(collection + "/" + id)) deleted.insert(id);
    }
    lock.lock();
    // A board built meanwhile is newer than what was read for it.
    if (board.generation != generation || board.deletions >= deletions) return board.text;
    if (!deleted.empty()) {
        Json rows = Json::array();
        for (Json& row : board.rows) {
            if (deleted.contains(row.at("userId").get<std::string>())) continue;
            // Placements count from 0 and close the gaps: if the row at 1 goes, the one at 2
            // becomes 1.
            row["placement"] = rows.size();
            rows.push_back(std::move(row));
        }
        board.rows = std::move(rows);
        // The expiry still follows from `builtAt`, so pruning does not prolong the board's life.
        board.text = DumpJson({{"leaderboard", board.rows}, {"expiry", (board.builtAt + Lifetime).ToUtc().ToIso()}});
    }
    // Recorded even if no row had to go, or the next request would look up the same rows again.
    board.deletions = deletions;
    return board.text;
}

void Leaderboards::Rebuild(Board& board, std::unique_lock<std::mutex>& lock, const std::string& collection,
                           std::int64_t deletions, MakeRow makeRow, const FunctionCall& call) {
    // Set while the mutex is still held, so no second request can start rebuilding this board.
    board.isRebuilding = true;
    lock.unlock();
    Json rows = Json::array();
    try {
        for (const StoredDocument& score : call.transaction.Top(collection, NumRows, AnyBytes)) {
            Json row = makeRow(score.id, score.fields, call.transaction.GetOrEmpty(Paths::User(score.id)));
            row["placement"] = rows.size();
            rows.push_back(std::move(row));
        }
    } catch (...) {
        // If reading fails, the flag has to be cleared and the waiters woken, or they would wait
        // for a rebuild that nobody is doing. The old board stays as it was.
        lock.lock();
        board.isRebuilding = false;
        rebuilt.notify_all();
        throw;
    }
    std::string text = DumpJson({{"leaderboard", rows}, {"expiry", (call.now + Lifetime).ToUtc().ToIso()}});
    lock.lock();
    // The fields change together under the mutex, so a reader never sees the text of one board
    // with the time of another. The new generation makes a pruning in progress drop its findings.
    board.collection = collection;
    board.builtAt = call.now;
    board.deletions = deletions;
    board.rows = std::move(rows);
    board.text = std::move(text);
    ++board.generation;
    board.isRebuilding = false;
    rebuilt.notify_all();
}

}  // namespace Tessal
