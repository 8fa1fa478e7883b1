/*
 * Reads the leaderboard and its entries from an Archive and works out from the expiry text how
 * long the leaderboard stays current.
 */
#include "game/platform/challenges/ChallengeData.h"

#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "game/platform/avatar/AvatarSaveData.h"

namespace Tessal {

void PlayerLeaderboardEntryData::Fields(Archive& field) {
    field("userId", userId);
    field("nickname", nickname);
    field("stars", stars);
    field("placement", placement);
    // AvatarSaveData is built from raw JSON; without an "avatar" field it gets an empty object, so
    // the pointer is still set.
    const auto choices = field.Claim("avatar");
    avatar = std::make_shared<AvatarSaveData>(choices ? choices->Value() : Json::object());
}

void ChallengeData::Fields(Archive& field) {
    field("leaderboard", leaderboard);
    field("expiry", expiry);
}

DateTime ChallengeData::ExpiryDate() const {
    const auto date = DateTime::Parse(expiry);
    if (!date) throw FormatError("The leaderboard's expiry is not a date");
    return date->ToUtc();
}

int ChallengeData::MinutesUntilRefresh() const {
    // 30 seconds left are 0.5 minutes and give 1; 90 seconds overdue are -1.5 and give -1.
    return CeilToInt((ExpiryDate() - DateTime::UtcNow()).TotalMinutes());
}

}  // namespace Tessal
