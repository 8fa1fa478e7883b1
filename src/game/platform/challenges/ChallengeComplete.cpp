/*
 * Plays the closing show of a monthly challenge as one timed sequence. Initialize hides the
 * groups, fills in the texts for the given month and starts OpeningSequence, which types the
 * title. The title's completion callback runs ShowContent, which reveals the badge, the statistics
 * and at last the close button. Until then the button takes no taps; Close fades the view out and
 * destroys it.
 */
#include "game/platform/challenges/ChallengeComplete.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/services/Analytics.h"
#include "game/core/views/Rays.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {
namespace {

constexpr int AnswersPerStar = 5;
constexpr float FadeSeconds = 0.5f;
constexpr float ScreenFadeDelay = 0.75f;
constexpr float TitleDelay = 1.75f;

}  // namespace

TESSAL_COMPONENT(ChallengeComplete);

void ChallengeComplete::OnCreate() {
    closeButton.OnTap(this, &ChallengeComplete::Close);
    titleText.OnLetter(this, &ChallengeComplete::PlayTickSound);
    titleText.OnComplete(this, &ChallengeComplete::ShowContent);
}

void ChallengeComplete::Initialize(const std::string& challengeTag) {
    badgeImage.SetScale(0);
    for (const CanvasGroup& group : {badgeCg, statsCg, badgeAddedCg, closeCg, cg}) group.SetAlpha(0);
    closeCg.SetInteractable(false);
    titleText.SetText("");
    rays->Initialize();

    UserSaveData& user = *App::save->user;
    const int numStars = user.StarsInChallenge(challengeTag);
    const ChallengeRankData* rank = App::challengeManager->GetRank(numStars);
    const ChallengeTierData* tier = rank->Tier();
    badgeImage.SetSprite(tier->badgeSprite);
    const std::string hex = tier->lightColor.ToHexString();

    // Stars are turned back into questions at AnswersPerStar each: 12 stars read as 60 questions.
    statsText.SetText(fmt::format(
        "You earned <b><color {0}>{1} {2}<b></color> by answering <b><color {3}>{4} questions</color></b> correctly!",
        hex, numStars, Extensions::Pluralizer(numStars, "star", "stars"), hex, numStars * AnswersPerStar));
    badgeText.SetText("A <b><color " + hex + ">" + rank->RankTier() +
                      " Badge</color></b> has been added to your player card");

    // A view for 2026-03 opened on 3 April finds 2026-04 running and urges the player on. Opened
    // on 28 March, it gives the countdown instead.
    if (ChallengeManager::ChallengeActive() && ChallengeManager::CurChallenge() != challengeTag) {
        nextChallengeText.SetText("Now get going, the next challenge has already begun!");
    } else {
        const DateTime now = DateTime::UtcNow();
        const int days = static_cast<int>((Extensions::LastDayOfMonth(now) - now).TotalDays() + 2);
        nextChallengeText.SetText(
            fmt::format("The next challenge starts in only {} {}!", days, Extensions::Pluralizer(days, "day", "days")));
    }

    StartRoutine(OpeningSequence());
    Analytics::LogEventDetailed("challengeComplete", {{"tag", rank->RankTier()}, {"thingId", rank->id}});
    user.SaveChallengeAsSeen(challengeTag);
}

Routine ChallengeComplete::OpeningSequence() {
    // The screen has faded in after 0.75 + 0.5 = 1.25 seconds, so the title starts half a second
    // later on a fully visible background.
    cg.FadeTo(1, FadeSeconds).SetDelay(ScreenFadeDelay);
    co_await Seconds(TitleDelay);
    titleText.ShowText("CHALLENGE COMPLETE");
}

// The delays count from the end of the title's typing, not from Initialize. The badge grows from
// 0.5 to 1 second, the shine crosses it from 1.15 to 1.9, and the other groups follow 1.5 seconds
// apart.
void ChallengeComplete::ShowContent() {
    badgeCg.FadeTo(1, FadeSeconds).SetDelay(0.5f);
    badgeImage.ScaleTo(1, FadeSeconds).SetDelay(0.5f).SetEase(Ease::OutBack);
    AudioEvents::FirePlaySfx(sfxSpecial, 0.5f);
    rays->Show(1.5f, FadeSeconds, 0.85f, false);
    badgeImage.Set("shine", 0.f);
    badgeImage.PropertyTo("shine", 1, 0.75f).SetDelay(1.15f).SetEase(Ease::Linear);
    AudioEvents::FirePlaySfx(sfxClap, 1.15f);
    for (const auto& [group, delay] : {std::pair(statsCg, 1.75f), {badgeAddedCg, 3.25f}, {closeCg, 4.75f}}) {
        group.FadeTo(1, FadeSeconds).SetDelay(delay);
        AudioEvents::FirePlayPlatformSfx(SfxType::Open, delay);
    }
    // Same delay as closeCg above, so the button takes taps once it begins to appear.
    DelaySeconds(4.75f, [this] { closeCg.SetInteractable(true); });
}

void ChallengeComplete::PlayTickSound() {
    AudioEvents::FirePlaySfx(sfxTick, 0);
}

void ChallengeComplete::Close() {
    // A second tap during the fade finds the flag set, and neither repeats the sound nor schedules
    // another Destroy.
    if (std::exchange(closing, true)) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    cg.FadeTo(0, FadeSeconds);
    Destroy(FadeSeconds);
}

}  // namespace Tessal
