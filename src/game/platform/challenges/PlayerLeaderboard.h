/*
 * Declares the challenge leaderboard page and the two kinds of entry it fills: rows made from a
 * template, and a fixed tile for each of the two leaders. The page subscribes to the challenge
 * data when it is created, and Initialize must come before that data, because its arrival is what
 * ends the loading state.
 */
#pragma once

#include <memory>

#include "engine/View.h"
#include "game/platform/challenges/ChallengeData.h"

namespace Tessal {

class ChallengeRank;
class PlatformAvatar;

/// One player's row: placement, nickname, stars and rank. A tap opens the player's card.
class PlayerLeaderboardEntry : public Component {
public:
    void Initialize(const PlayerLeaderboardEntryData& entry);
    void OpenPlayerCard();

    // The entry last passed to Initialize, kept so that a tap can name the player by user id.
    PlayerLeaderboardEntryData data;

private:
    void OnCreate() override;

    Text placementText{this, "placementText"};
    Text nicknameText{this, "nicknameText"};
    Text starsText{this, "starsText"};
    Link<ChallengeRank> rankIcon{this, "rankIcon"};
    Button button{this, "row"};
};

/// One of the two leaders, with their figure.
class LeaderboardHighlight : public Component {
public:
    void Initialize(const PlayerLeaderboardEntryData& entry, std::shared_ptr<const AvatarSaveData> avatarData);
    void OpenPlayerCard();

    PlayerLeaderboardEntryData data;

private:
    void OnCreate() override;

    Link<PlatformAvatar> avatar{this, "avatar"};
    Text starsText{this, "starsText"};
    Text nicknameText{this, "nicknameText"};
    Link<ChallengeRank> rankIcon{this, "rankIcon"};
    Button button{this, "tile"};
};

/// This month's best players, and where the player stands among them.
class PlayerLeaderboard : public Component {
public:
    void Initialize();
    void OnChallengeDataLoaded(const std::shared_ptr<ChallengeData>& data);

private:
    void OnCreate() override;
    void PopulateLeaderboard(const ChallengeData& data);

    SceneObject rowParent{this, "rowParent"};
    Setting<std::string> rowTemplate{this, "rowTemplate", "PlayerLeaderboardEntry"};
    SceneObject loadingGroup{this, "loadingGroup"};
    SceneObject noDataGroup{this, "noDataGroup"};
    SceneObject highlightsGroup{this, "highlightsGroup"};
    Text nextUpdateText{this, "nextUpdateText"};
    Text standingText{this, "standingText"};
    // These two are filled in place, not instantiated, and only when remote config enables
    // highlights; otherwise the first two players get ordinary rows.
    Link<LeaderboardHighlight> firstPlace{this, "firstPlace"};
    Link<LeaderboardHighlight> secondPlace{this, "secondPlace"};
};

}  // namespace Tessal
