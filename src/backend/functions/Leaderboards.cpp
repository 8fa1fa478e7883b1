#include "backend/functions/Leaderboards.h"

#include <algorithm>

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
    return Serve(challenge, Paths::ChallengePlayers(ChallengeCalendar::Tag(call.now)), ChallengeRow, call);
}

Json Leaderboards::Frontier(const FunctionCall& call) {
    return Serve(frontier, std::string(Paths::FrontierLeaderboard), FrontierRow, call);
}

std::string Leaderboards::Serve(Board& board, const std::string& collection, MakeRow makeRow,
                                const FunctionCall& call) {
    const std::int64_t deletions = IntegerOr(call.transaction.GetOrEmpty(Paths::Deletions), "count");
    const std::lock_guard lock(mutex);
    if (board.collection == collection && board.deletions == deletions && call.now >= board.builtAt &&
        call.now < board.builtAt + Lifetime) {
        return board.text;
    }

    Json rows = Json::array();
    for (const StoredDocument& score : call.transaction.Top(collection, NumRows, AnyBytes)) {
        Json row = makeRow(score.id, score.fields, call.transaction.GetOrEmpty(Paths::User(score.id)));
        row["placement"] = rows.size();
        rows.push_back(std::move(row));
    }
    board = {collection, call.now, deletions,
             DumpJson({{"leaderboard", std::move(rows)}, {"expiry", (call.now + Lifetime).ToUtc().ToIso()}})};
    return board.text;
}

}  // namespace Tessal
