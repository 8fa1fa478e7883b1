#pragma once

#include <mutex>
#include <string>

#include "backend/functions/FunctionCall.h"

namespace Tessal {

/// The best 50 players, each board as a JSON text {leaderboard, expiry} that is rebuilt every 5 minutes, and as soon
/// as a player has been deleted, on whichever server. Safe on any thread.
class Leaderboards {
public:
    /// By stars in this month's challenge.
    Json Challenge(const FunctionCall& call);

    /// By frontier points.
    Json Frontier(const FunctionCall& call);

private:
    struct Board {
        std::string collection;
        DateTime builtAt;
        std::int64_t deletions = 0;
        std::string text;
    };
    using MakeRow = Json (*)(const std::string& userId, const Json& score, const Json& user);

    std::string Serve(Board& board, const std::string& collection, MakeRow makeRow, const FunctionCall& call);

    std::mutex mutex;
    Board challenge;
    Board frontier;
};

}  // namespace Tessal
