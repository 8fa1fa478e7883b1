#pragma once

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "engine/View.h"

namespace Tessal {

class ChallengeRank;
class LongStatContainer;
class PlayerBanner;
class PlayerDiorama;
class PlayerProfile;
class UserSaveData;

/// Any player's card, read afresh from their user document: the figure in its diorama, the banner and the profile.
class PlayerCardMenu : public Component {
public:
    void Initialize(std::string id);
    void Close();

    /// The record of a player, or null when there is none. An id that could name some other document is taken for a
    /// missing one: ids come from documents that other players write.
    static Task<std::shared_ptr<UserSaveData>> LoadUser(std::string id);
    static bool IsValidUserId(std::string_view id);

private:
    void OnCreate() override;
    Task<> Load(std::string id);
    Routine ShowCard();

    CanvasGroup cg{this, "cg"};
    CanvasGroup cardCg{this, "cardCg"};
    CanvasGroup loadingCg{this, "loadingCg"};
    Link<PlayerDiorama> diorama{this, "diorama"};
    Link<PlayerProfile> playerProfile{this, "playerProfile"};
    Link<PlayerBanner> banner{this, "banner"};
    Button closeButton{this, "closeButton"};
    bool loaded = false;
};

/// A self-contained card of a player: nickname, age of the account, stars, badges and this month's challenge.
class PlayerCard : public Component {
public:
    void InitializeWithId(std::string id);
    void SetCardData(std::shared_ptr<const UserSaveData> userData);
    void Close();

    /// "Registered 3 days ago", "Registered today", or empty for a date that is unreadable or still to come.
    static std::string RegistrationAge(std::string_view dateRegistered, DateTime now);

private:
    void OnCreate() override;
    Task<> Load(std::string id);
    Routine ShowCard();

    CanvasGroup cg{this, "cg"};
    CanvasGroup cardCg{this, "cardCg"};
    CanvasGroup loadingCg{this, "loadingCg"};
    Text usernameText{this, "usernameText"};
    Text registerDateText{this, "registerDateText"};
    Text challengeStarsTitle{this, "challengeStarsTitle"};
    Link<LongStatContainer> totalStars{this, "totalStars"};
    Link<LongStatContainer> challengeStars{this, "challengeStars"};
    Link<ChallengeRank> challengeRank{this, "challengeRank"};
    SceneObject challengeBadgesParent{this, "challengeBadgesParent"};
    SceneObject languageBadgesParent{this, "languageBadgesParent"};
    Setting<std::string> challengeBadgeTemplate{this, "challengeBadgeTemplate", "PlayerCardBadge"};
    Setting<std::string> languageBadgeTemplate{this, "languageBadgeTemplate", "LanguageProgressBadge"};
    Setting<float> moveInTime{this, "moveInTime", 0.5f};
    Setting<float> moveOutTime{this, "moveOutTime", 0.5f};
    Button closeButton{this, "closeButton"};
    std::shared_ptr<const UserSaveData> user;
    bool loaded = false;
};

}  // namespace Tessal
