#pragma once

#include <memory>
#include <string>

#include "engine/View.h"

namespace Tessal {

class ChallengeTierWidget;
class UserSaveData;

/// A won challenge tier and how often.
class PlayerCardBadge : public Component {
public:
    void Initialize(const Sprite& badgeSprite, int quantity);

private:
    Image badgeImage{this, "badgeImage"};
    Text quantityText{this, "quantityText"};
};

/// A language and how many of its cards are completed.
class LanguageProgressBadge : public Component {
public:
    void Initialize(const Sprite& languageFlagSprite, int numCompleted);
    int NumCompleted() const { return shownCount; }

private:
    int shownCount = 0;
    Image languageFlag{this, "languageFlag"};
    Text completedCards{this, "completedCards"};
};

/// The badges of a player's card: challenges won, languages studied, and this month's challenge.
class PlayerProfile : public Component {
public:
    void Initialize(std::shared_ptr<const UserSaveData> userData);

    /// Fills the two lists of badges as every card shows them. Entries that name no known tier or language are passed
    /// over: the record may be another player's, or from a newer game.
    static void PopulateBadges(const UserSaveData& user, const SceneObject& challengeBadgesParent,
                               std::string_view challengeBadgeTemplate, const SceneObject& languageBadgesParent,
                               std::string_view languageBadgeTemplate);
    /// "March Challenge": the month of the current challenge.
    static std::string CurChallengeTitle();

private:
    /// Over the current challenge, whose stars are the month's, beside the total by the name.
    Text challengeTitle{this, "challengeTitle"};
    SceneObject challengeBadgesParent{this, "challengeBadgesParent"};
    SceneObject languageBadgesParent{this, "languageBadgesParent"};
    SceneObject noChallengeBadgesObj{this, "noChallengeBadgesObj"};
    SceneObject noLanguageBadgesObj{this, "noLanguageBadgesObj"};
    Setting<std::string> challengeBadgeTemplate{this, "challengeBadgeTemplate", "PlayerCardBadge"};
    Setting<std::string> languageBadgeTemplate{this, "languageBadgeTemplate", "LanguageProgressBadge"};
    Link<ChallengeTierWidget> challengeWidget{this, "challengeWidget"};
    std::shared_ptr<const UserSaveData> user;
};

}  // namespace Tessal
