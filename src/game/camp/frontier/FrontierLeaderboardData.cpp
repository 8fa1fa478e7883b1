/*
 * Reads the leaderboard's fields and turns its expiry into the text that tells how old the board
 * is.
 */
#include "game/camp/frontier/FrontierLeaderboardData.h"

#include <cmath>

#include "base/Archive.h"
#include "game/core/helpers/Extensions.h"

namespace Tessal {
namespace {

constexpr int RefreshMinutes = 5;

}  // namespace

void FrontierLeaderboardEntryData::Fields(Archive& field) {
    field("userId", userId);
    field("nickname", nickname);
    field("total", total);
    field("placement", placement);
}

void FrontierLeaderboardData::Fields(Archive& field) {
    field("leaderboard", leaderboard);
    field("expiry", expiry);
}

std::optional<DateTime> FrontierLeaderboardData::ExpiryDate() const {
    const auto parsed = DateTime::Parse(expiry);
    if (!parsed) return std::nullopt;
    return parsed->ToUtc();
}

int FrontierLeaderboardData::MinutesUntilRefresh() const {
    const auto date = ExpiryDate();
    // An unreadable expiry counts as 0 minutes left, so UpdateText passes on the full 5.
    if (!date) return 0;
    // With 2.3 minutes left this gives 3, so UpdateText passes on 5 - 3 = 2 minutes.
    return static_cast<int>(std::ceil((*date - DateTime::UtcNow()).TotalMinutes()));
}

std::string FrontierLeaderboardData::UpdateText() const {
    return Extensions::LastUpdatedText(RefreshMinutes - MinutesUntilRefresh());
}

}  // namespace Tessal
