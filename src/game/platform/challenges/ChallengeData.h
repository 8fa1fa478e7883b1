#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Tessal {

class Archive;
class AvatarSaveData;

struct PlayerLeaderboardEntryData {
    void Fields(Archive& field);

    std::string userId;
    /// May be empty.
    std::string nickname;
    int stars = 0;
    int placement = 0;
    /// Never null once read.
    std::shared_ptr<AvatarSaveData> avatar;
};

/// This month's leaderboard.
struct ChallengeData {
    void Fields(Archive& field);

    /// In UTC. Throws when `expiry` is no date.
    DateTime ExpiryDate() const;
    /// Rounded up; negative once it is overdue.
    int MinutesUntilRefresh() const;

    /// The most stars first.
    std::vector<PlayerLeaderboardEntryData> leaderboard;
    /// When the server next rebuilds it.
    std::string expiry;
};

}  // namespace Tessal
