#pragma once

#include <string>
#include <string_view>

namespace Tessal {

/// The documents that more than one part of the backend touches.
namespace Paths {

inline constexpr std::string_view FrontierLeaderboard = "ombervale/frontier/leaderboard";

/// Counts the players deleted, so that every server on the database can tell when a board that it keeps may show one.
inline constexpr std::string_view Deletions = "server/deletions";

inline std::string User(const std::string& userId) {
    return "users/" + userId;
}

/// One document a player, with the `stars` earned in the challenge of the month `tag` ("yyyy-MM").
inline std::string ChallengePlayers(const std::string& tag) {
    return "challenges/" + tag + "/players";
}

/// What is left of one of the player's allowances, such as "stars".
inline std::string Allowance(const std::string& userId, std::string_view kind) {
    return "accounts/" + userId + "/allowances/" + std::string(kind);
}

}  // namespace Paths

}  // namespace Tessal
