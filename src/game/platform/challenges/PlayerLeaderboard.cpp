/*
 * Shows the challenge leaderboard once its data arrives by event. Initialize puts the page in its
 * loading state; OnChallengeDataLoaded then either reports too little data or hands the list to
 * PopulateLeaderboard, which makes the rows, fills the two highlights if remote config turns them
 * on, and tells the player where they stand. Rows and highlights keep a copy of their entry, whose
 * user id a later tap sends out to open that player's card. The list is taken to be sorted by
 * stars, highest first.
 */
#include "game/platform/challenges/PlayerLeaderboard.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/services/RemoteConfig.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/ChallengeRank.h"

namespace Tessal {
namespace {

// With 4 rows the list is not shown, with 5 it is. The check also keeps rows.back() in
// PopulateLeaderboard off an empty list.
constexpr int MinRows = 5;
/// The server rebuilds the list this often, so an expiry this far ahead is a list just made.
constexpr int RefreshMinutes = 5;
constexpr float TabletNicknameSize = 50;
constexpr float PhoneNicknameSize = 40;

/// Other players typed these.
std::string ShownNickname(const std::string& nickname) {
    return nickname.empty() ? "Farmhand" : nickname;
}

}  // namespace

TESSAL_COMPONENT(PlayerLeaderboardEntry);
TESSAL_COMPONENT(LeaderboardHighlight);
TESSAL_COMPONENT(PlayerLeaderboard);

void PlayerLeaderboardEntry::OnCreate() {
    button.OnTap(this, &PlayerLeaderboardEntry::OpenPlayerCard);
}

void PlayerLeaderboardEntry::Initialize(const PlayerLeaderboardEntryData& entry) {
    data = entry;
    placementText.SetActive(true);
    placementText.SetText(data.placement + 1);
    // SetPlainText, unlike the SetText used for the numbers, because a player typed this string.
    nicknameText.SetPlainText(ShownNickname(data.nickname));
    nicknameText.SetFontSize(App::IsTablet() ? TabletNicknameSize : PhoneNicknameSize);
    starsText.SetText(data.stars);
    rankIcon->Initialize(data.stars);
    self.Set("own", data.userId == App::UserId());
}

void PlayerLeaderboardEntry::OpenPlayerCard() {
    PlatformEvents::FireOpenPlayerCardWithId(data.userId);
}

void LeaderboardHighlight::OnCreate() {
    button.OnTap(this, &LeaderboardHighlight::OpenPlayerCard);
}

void LeaderboardHighlight::Initialize(const PlayerLeaderboardEntryData& entry,
                                      std::shared_ptr<const AvatarSaveData> avatarData) {
    data = entry;
    self.Set("place", data.placement + 1);
    avatar->Initialize(std::move(avatarData), false);
    rankIcon->Initialize(data.stars);
    starsText.SetText(data.stars);
    nicknameText.SetPlainText(ShownNickname(data.nickname));
}

void LeaderboardHighlight::OpenPlayerCard() {
    PlatformEvents::FireOpenPlayerCardWithId(data.userId);
}

void PlayerLeaderboard::OnCreate() {
    Subscribe(PlatformEvents::OnChallengeDataLoaded, &PlayerLeaderboard::OnChallengeDataLoaded);
}

void PlayerLeaderboard::Initialize() {
    loadingGroup.SetActive(true);
    noDataGroup.SetActive(false);
    highlightsGroup.SetActive(false);
    standingText.SetActive(false);
}

void PlayerLeaderboard::OnChallengeDataLoaded(const std::shared_ptr<ChallengeData>& data) {
    loadingGroup.SetActive(false);
    if (static_cast<int>(data->leaderboard.size()) < MinRows) {
        nextUpdateText.SetText("Not enough data yet");
        noDataGroup.SetActive(true);
        return;
    }
    PopulateLeaderboard(*data);
}

void PlayerLeaderboard::PopulateLeaderboard(const ChallengeData& data) {
    // A page opened again before the first answer came gets both answers.
    rowParent.DestroyChildren();
    const auto& rows = data.leaderboard;
    const int lowestStars = rows.back().stars;
    const bool highlights = App::remoteConfig->GetBool("enable_leaderboard_highlights");
    int yourPosition = -1;
    int placement = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A copy, because the list is const and the placement is filled in here. The avatar is
        // held by pointer, so SanitizeData changes the record that the list shares, and it runs
        // before a highlight draws the figure.
        PlayerLeaderboardEntryData row = rows[i];
        row.avatar->SanitizeData();
        row.placement = placement;
        // Goes by index, not placement, so two leaders tied on stars still fill both highlights,
        // each showing place 1.
        if (highlights && i == 0) {
            firstPlace->Initialize(row, row.avatar);
        } else if (highlights && i == 1) {
            secondPlace->Initialize(row, row.avatar);
        } else {
            Instantiate<PlayerLeaderboardEntry>(*rowTemplate, rowParent)->Initialize(row);
        }
        if (row.userId == App::UserId()) yourPosition = placement;
        // Equal stars share a placement, and the next lower count takes the next number without a
        // gap: stars 90, 90, 80 give placements 0, 0, 1, shown as 1, 1, 2.
        if (i + 1 < rows.size() && rows[i + 1].stars < row.stars) placement++;
    }

    // With 2 minutes left until the refresh, the list is 5 - 2 = 3 minutes old.
    const int age = RefreshMinutes - data.MinutesUntilRefresh();
    nextUpdateText.SetText(Extensions::LastUpdatedText(age));
    if (highlights) highlightsGroup.SetActive(true);

    standingText.SetActive(true);
    if (yourPosition == -1) {
        // Placing is counted as one star more than the last row has: with 40 there and 37 of your
        // own, 40 - 37 + 1 = 4. The floor of 1 covers a player whose present count already exceeds
        // the last row's.
        const int away = std::max(1, lowestStars - App::challengeManager->CurStars() + 1);
        standingText.SetText(fmt::format("You {} {} {} away from placing",
                                         ChallengeManager::ChallengeActive() ? "are" : "were", away,
                                         Extensions::Pluralizer(away, "star", "stars")));
    } else {
        standingText.SetText(fmt::format("You're in position #{}", yourPosition + 1));
    }
}

}  // namespace Tessal
