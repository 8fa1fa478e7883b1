/*
 * Lays out a player's achievements: badges for challenge tiers won, badges for languages studied,
 * and the standing in the current challenge. Initialize keeps the record and draws all of it
 * through the static PopulateBadges, which needs only a record, two parents and two template names
 * and so can serve other cards too.
 */
#include "game/platform/profile/PlayerProfile.h"

#include <vector>

#include <fmt/format.h>

#include "base/DateTime.h"
#include "base/Sort.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/ChallengePage.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(PlayerCardBadge);
TESSAL_COMPONENT(LanguageProgressBadge);
TESSAL_COMPONENT(PlayerProfile);

void PlayerCardBadge::Initialize(const Sprite& badgeSprite, int quantity) {
    badgeImage.SetSprite(badgeSprite);
    quantityText.SetText(quantity);
}

void LanguageProgressBadge::Initialize(const Sprite& languageFlagSprite, int numCompleted) {
    shownCount = numCompleted;
    languageFlag.SetSprite(languageFlagSprite);
    completedCards.SetText(numCompleted);
}

// Only adds children; whatever the parents already hold stays.
void PlayerProfile::PopulateBadges(const UserSaveData& user, const SceneObject& challengeBadgesParent,
                                   std::string_view challengeBadgeTemplate, const SceneObject& languageBadgesParent,
                                   std::string_view languageBadgeTemplate) {
    std::vector<std::pair<const ChallengeTierData*, int>> badges;
    for (const auto& badge : user.Badges()) badges.push_back(badge);
    // Highest tier first; badges of equal tier keep the order in which the record gives them.
    StableSortBy(badges, [](const auto& badge) { return badge.first->tier; }, std::greater{});
    for (const auto& [tier, count] : badges) {
        Instantiate<PlayerCardBadge>(challengeBadgeTemplate, challengeBadgesParent)
            ->Initialize(tier->badgeSprite, count);
    }

    std::vector<std::pair<const LanguagePairData*, int>> languages;
    // With counts {"3": 12, "x": 5, "7": 0, "2": 40}, "x" does not parse and "7" has nothing
    // completed; if 2 and 3 are known pairs, the badges read 40, then 12.
    for (const auto& [key, count] : user.numCompletedFlashCards) {
        if (count <= 0) continue;
        const auto id = Strings::ParseInt(key);
        const LanguagePairData* pair = id ? App::assets->GetLanguagePair(*id) : nullptr;
        if (pair) languages.emplace_back(pair, count);
    }
    StableSortBy(languages, [](const auto& language) { return language.second; }, std::greater{});
    for (const auto& [pair, count] : languages) {
        Instantiate<LanguageProgressBadge>(languageBadgeTemplate, languageBadgesParent)->Initialize(pair->icon, count);
    }
}

std::string PlayerProfile::CurChallengeTitle() {
    // The month is taken in UTC, so the title changes for all players at the same moment, whatever
    // their local date.
    return fmt::format("{} Challenge", DateTime::UtcNow().Format("MMMM"));
}

void PlayerProfile::Initialize(std::shared_ptr<const UserSaveData> userData) {
    user = std::move(userData);
    PopulateBadges(*user, challengeBadgesParent, *challengeBadgeTemplate, languageBadgesParent, *languageBadgeTemplate);
    // Has to follow PopulateBadges. The record may hold entries that were passed over, so the
    // children, not the record, tell whether a list is empty.
    noChallengeBadgesObj.SetActive(challengeBadgesParent.Children().empty());
    noLanguageBadgesObj.SetActive(languageBadgesParent.Children().empty());
    challengeTitle.SetText(CurChallengeTitle());
    challengeWidget->InitializePlayerProfile(user->StarsInCurChallenge());
}

}  // namespace Tessal
