/*
 * Fetches a player's record by id and shows it as a card, in two forms that share LoadUser:
 * PlayerCardMenu hands the record to its diorama, profile and banner, while PlayerCard fills its
 * own texts and badges. In both, the opening call makes everything transparent, starts a fade-in
 * and calls Load, which fills the card before ShowCard reveals it. The loaded flag keeps the
 * delayed loading indicator from appearing once the data is in.
 */
#include "game/platform/profile/PlayerCardMenu.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/platform/avatar/PlayerBanner.h"
#include "game/platform/avatar/PlayerDiorama.h"
#include "game/platform/challenges/ChallengeRank.h"
#include "game/platform/profile/LongStatContainer.h"
#include "game/platform/profile/PlayerProfile.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.5f;
// A load done in 1.2 seconds never shows the indicator; one that takes 3 shows it for about the
// last second.
constexpr float LoadingIndicatorDelay = 2;
constexpr float SlideDistance = 150;
// Keep this no shorter than PlayerCard's moveOutTime, 0.5 by default: the object goes when the
// delay ends, even if the slide is still running.
constexpr float DestroyDelay = 0.5f;

}  // namespace

TESSAL_COMPONENT(PlayerCardMenu);
TESSAL_COMPONENT(PlayerCard);

// ---- PlayerCardMenu

bool PlayerCardMenu::IsValidUserId(std::string_view id) {
    // The slash is treated as a path separator: "abc/def" is turned down before it can become part
    // of a document path.
    return !id.empty() && id.find('/') == std::string_view::npos;
}

// Null stands for a bad id or a missing document. An exception from the read passes through, so
// callers have to catch as well as test for null.
Task<std::shared_ptr<UserSaveData>> PlayerCardMenu::LoadUser(std::string id) {
    if (!IsValidUserId(id)) {
        Log::Info("No player card for the id \"{}\"", id);
        co_return nullptr;
    }
    const Json document = co_await UserSaveData::GetUserDoc(id);
    if (!document.is_object()) co_return nullptr;
    auto user = std::make_shared<UserSaveData>();
    user->InitializeFromState(id, document);
    co_return user;
}

void PlayerCardMenu::OnCreate() {
    closeButton.OnTap(this, &PlayerCardMenu::Close);
}

void PlayerCardMenu::Initialize(std::string id) {
    Log::Info("Load player card, id: {}", id);
    loadingCg.SetAlpha(0);
    cardCg.SetAlpha(0);
    cg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds);
    DelaySeconds(LoadingIndicatorDelay, [this] {
        if (!loaded) loadingCg.SetAlpha(1);
    });
    Load(std::move(id));
}

Task<> PlayerCardMenu::Load(std::string id) {
    diorama->SetAvatarVisible(false);
    std::shared_ptr<UserSaveData> user;
    try {
        user = co_await LoadUser(id);
    } catch (const std::exception& error) {
        Log::Info("Player card not loaded: {}", error.what());
    }
    // Without a record the menu shows only its loading indicator, and the player closes it.
    if (!user) co_return;

    playerProfile->Initialize(user);
    diorama->Initialize(user);
    diorama->SetAvatarVisible(true);
    loadingCg.SetAlpha(0);
    loaded = true;
    // ShowCard first waits for the end of the frame, so the banner set up on the next line is
    // filled before the card turns visible.
    StartRoutine(ShowCard());
    banner->Initialize(user);
}

Routine PlayerCardMenu::ShowCard() {
    co_await EndOfFrame();
    cardCg.SetAlpha(1);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    co_await Seconds(LoadingIndicatorDelay);
    loadingCg.SetAlpha(0);
}

void PlayerCardMenu::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    Destroy();
}

// ---- PlayerCard

void PlayerCard::OnCreate() {
    closeButton.OnTap(this, &PlayerCard::Close);
}

void PlayerCard::InitializeWithId(std::string id) {
    loadingCg.SetAlpha(0);
    DelaySeconds(LoadingIndicatorDelay, [this] {
        if (!loaded) loadingCg.SetAlpha(1);
    });
    Log::Info("Opening user card: {}", id);
    cg.SetAlpha(0);
    cardCg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds);
    Load(std::move(id));
}

Task<> PlayerCard::Load(std::string id) {
    std::shared_ptr<UserSaveData> record;
    try {
        record = co_await PlayerCardMenu::LoadUser(id);
    } catch (const std::exception& error) {
        Log::Info("Player card not loaded: {}", error.what());
    }
    // A missing record and a failed read both end here, with loaded still false, so the delayed
    // indicator can appear.
    if (!record) co_return;
    SetCardData(record);
    StartRoutine(ShowCard());
}

Routine PlayerCard::ShowCard() {
    co_await EndOfFrame();
    cardCg.SetAlpha(1);
    Extensions::SlideInFromTop(cardCg, SlideDistance, moveInTime);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    co_await Seconds(LoadingIndicatorDelay);
    loadingCg.SetAlpha(0);
}

std::string PlayerCard::RegistrationAge(std::string_view dateRegistered, DateTime now) {
    const auto registered = DateTime::Parse(dateRegistered);
    if (!registered) return "";
    // Counts whole 24-hour spans, not calendar dates, and truncates toward zero. 36 hours is 1.5
    // days and gives "Registered 1 day ago"; 20 hours gives 0 and "Registered today". A date less
    // than a day ahead also truncates to 0, while one 30 hours ahead gives -1 and the empty text.
    const int days = static_cast<int>(std::trunc((now - *registered).TotalDays()));
    if (days > 0) return fmt::format("Registered {} {} ago", days, Extensions::Pluralizer(days, "day", "days"));
    if (days == 0) return "Registered today";
    return "";
}

// Works from a record in hand, so it does not need InitializeWithId. Call it once per card:
// PopulateBadges adds badges to the parents without clearing them.
void PlayerCard::SetCardData(std::shared_ptr<const UserSaveData> userData) {
    user = std::move(userData);
    loadingCg.SetAlpha(0);
    usernameText.SetPlainText(user->nickname.empty() ? "Unknown" : user->nickname);
    totalStars->SetCount(std::to_string(user->stars));
    registerDateText.SetText(RegistrationAge(user->dateRegistered, DateTime::Now()));
    PlayerProfile::PopulateBadges(*user, challengeBadgesParent, *challengeBadgeTemplate, languageBadgesParent,
                                  *languageBadgeTemplate);

    const int stars = user->StarsInCurChallenge();
    challengeStars->SetCount(std::to_string(stars));
    challengeRank->Initialize(stars);
    challengeStarsTitle.SetText(PlayerProfile::CurChallengeTitle());
    loaded = true;
}

void PlayerCard::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    Extensions::SlideOutToTop(cg, cardCg, SlideDistance, moveOutTime);
    Destroy(DestroyDelay);
}

}  // namespace Tessal
