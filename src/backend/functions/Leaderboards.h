#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "backend/functions/FunctionCall.h"

namespace Tessal {

/// The best 50 players, each board as a JSON text {leaderboard, expiry} that is rebuilt every 5 minutes. A player
/// deleted meanwhile, on whichever server, leaves the board at its next request, which reads only the rows that it
/// shows. A board is rebuilt by one request at a time, while the others are served the board that it replaces, so
/// that no request waits on the rebuild but the first of a board. Safe on any thread.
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
        /// The rows, and the board as it is sent.
        Json rows;
        std::string text;
        /// Counts the boards built, so that a pruning knows whether its board is still the one that it read.
        std::uint64_t generation = 0;
        bool isRebuilding = false;
    };
    using MakeRow = Json (*)(const std::string& userId, const Json& score, const Json& user);

    std::string Serve(Board& board, const std::string& collection, MakeRow makeRow, const FunctionCall& call);
    std::string Prune(Board& board, std::unique_lock<std::mutex>& lock, std::int64_t deletions,
                      const FunctionCall& call);
    void Rebuild(Board& board, std::unique_lock<std::mutex>& lock, const std::string& collection,
                 std::int64_t deletions, MakeRow makeRow, const FunctionCall& call);

    std::mutex mutex;
    std::condition_variable rebuilt;
    Board challenge;
    Board frontier;
};

}  // namespace Tessal
