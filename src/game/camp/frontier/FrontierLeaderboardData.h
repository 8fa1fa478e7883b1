#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Tessal {

class Archive;

struct FrontierLeaderboardEntryData {
    void Fields(Archive& field);

    std::string userId;
    std::string nickname;
    int total = 0;
    /// Given by the device, whatever the server sent.
    int placement = 0;
};

/// The frontier's shared board, as the server last built it.
struct FrontierLeaderboardData {
    void Fields(Archive& field);

    /// Empty when the text is not a date.
    std::optional<DateTime> ExpiryDate() const;
    /// Rounded up, and 0 or less once the board is due.
    int MinutesUntilRefresh() const;
    /// How long ago the board was built, which it is every five minutes.
    std::string UpdateText() const;

    /// By total, highest first.
    std::vector<FrontierLeaderboardEntryData> leaderboard;
    /// When the server builds the board again.
    std::string expiry;
};

}  // namespace Tessal
