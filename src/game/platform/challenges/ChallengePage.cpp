/*
 * Shows the monthly challenge as a page with a rank card and the leaderboard, a banner that counts
 * down the days, and a menu that stacks a card for each rank. The same card widget serves the
 * page, the menu and player profiles, through a different setup method for each use. A tap on the
 * page's card goes out as a PlatformEvents event, and the page answers it by opening the menu.
 * Ranks come from App::challengeManager, and the cards keep pointers into its tiers.
 */
#include "game/platform/challenges/ChallengePage.h"

#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/helpers/UiHelper.h"
#include "game/devtools/DebugTool.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/PlayerLeaderboard.h"

namespace Tessal {
namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float TopSpacer = 50;
constexpr float LeaderboardSpacer = 125;
// Must equal the manager's last active day, or the banner and the cards would disagree on when the
// challenge ends.
constexpr int LastDayInChallenge = 25;
constexpr int LastHourOfDay = 23;
constexpr float AllRanksTextOpacity = 0.75f;

}  // namespace

TESSAL_COMPONENT(ChallengePage);
TESSAL_COMPONENT(ChallengeBanner);
TESSAL_COMPONENT(ChallengeTierWidget);
TESSAL_COMPONENT(ChallengeRanksMenu);

void ChallengePage::OnCreate() {
    Subscribe(PlatformEvents::OnOpenChallengeRanks, &ChallengePage::OpenChallengeRanksMenu);
}

void ChallengePage::Initialize(bool gameActive) {
    PlatformPage::Initialize(gameActive);
    App::uiHelper->AddSpacer(content, TopSpacer, 0);
    Instantiate<ChallengeTierWidget>(*rankCardTemplate, content)->InitializeCurRank(true);
    App::uiHelper->AddSpacer(content, LeaderboardSpacer, 0);
    Instantiate<PlayerLeaderboard>(*leaderboardTemplate, content)->Initialize();
    // Comes last, so that the leaderboard widget already exists when the loaded event fires.
    App::challengeManager->LoadChallengeData();
}

void ChallengePage::OpenChallengeRanksMenu() {
    PlatformEvents::FireFullScreenPageOpened();
    Instantiate<ChallengeRanksMenu>(*ranksMenuTemplate, App::OverlayParent())->Initialize();
}

void ChallengeBanner::SetDate() {
    const DateTime now = DateTime::UtcNow();
    // Hidden first, since SetDaysRemaining shows it again only once the challenge is over.
    nextChallengeText.SetActive(false);
    SetDaysRemaining(now, LastDayInChallenge);
    titleText.SetText(Strings::ToUpper(now.Format("MMMM")) + " CHALLENGE");
}

// On the 22nd, 25 - 22 gives 3 days. On the 25th hours count instead: 20:30 gives 23 - 20 = 3, and
// from 23:00 the result is 0, which reads as less than an hour.
void ChallengeBanner::SetDaysRemaining(DateTime curDate, int lastDayInChallenge) {
    const int days = lastDayInChallenge - curDate.Day();
    self.Set("complete", days < 0);
    if (days > 0) {
        daysRemainingText.SetText(fmt::format("{} {} Remaining", days, Extensions::Pluralizer(days, "Day", "Days")));
    } else if (days == 0) {
        const int hours = LastHourOfDay - curDate.Hour();
        daysRemainingText.SetText(hours > 0 ? fmt::format("{} Hours Remaining", hours) : "Less Than 1 Hour Remaining!");
    } else {
        daysRemainingText.SetText("Challenge Complete");
        // The added 1 is the step into the next month: on 28 March, 31 - 28 + 1 = 4 days lead to 1
        // April.
        const int untilNext = DateTime::DaysInMonth(curDate.Year(), curDate.Month()) - curDate.Day() + 1;
        nextChallengeText.SetActive(true);
        nextChallengeText.SetText(
            fmt::format("Next challenge begins in {} {}", untilNext, Extensions::Pluralizer(untilNext, "day", "days")));
    }
}

void ChallengeTierWidget::OnCreate() {
    allRanksButton.OnTap(this, &ChallengeTierWidget::ViewAllRanks);
}

// Reads curRank, curTier and curStars, so each setup method fills these three before calling it.
void ChallengeTierWidget::SetVisuals() {
    titleText.SetText(curRank->RankName());
    tierIcon.SetSprite(curTier->badgeSprite);
    starsText.SetText(curStars);
    self.Set("lightColor", curTier->lightColor);
    self.Set("darkColor", curTier->darkColor);
    rewardIcon.SetActive(false);
}

void ChallengeTierWidget::InitializeCurRank(bool showAllRanksButton) {
    const ChallengeManager& manager = *App::challengeManager;
    curRank = manager.CurRank();
    curTier = curRank->Tier();
    curStars = manager.CurStars();
    SetVisuals();
    Color textColor = curTier->lightColor;
    textColor.a = AllRanksTextOpacity;
    allRanksText.SetColor(textColor);
    allRanksButton.SetActive(showAllRanksButton);
    SetStarsRemaining();
    // Has to follow SetStarsRemaining, which writes the same text. The gauge set there stays.
    if (!ChallengeManager::ChallengeActive()) starsRemainingText.SetText("This is your final rank");
}

void ChallengeTierWidget::InitializeReadOnly(const ChallengeRankData* rankData, const ChallengeRankData* prevRankData) {
    curRank = rankData;
    curTier = rankData->Tier();
    curStars = App::challengeManager->CurStars();
    SetVisuals();
    allRanksButton.SetActive(false);
    starsContainer.SetActive(false);
    // The last rank's threshold is 0, which a count of zero or more always reaches; Advanceable
    // keeps that rank from reading as completed.
    if (curStars >= rankData->starsToAdvance && rankData->Advanceable()) {
        starsRemainingText.SetText(fmt::format("Completed at {} stars", rankData->starsToAdvance));
        progressGauge.SetFill(1);
    } else {
        // A rank opens where the one before it ends: with thresholds 10 and 20, the second card
        // reads "Unlocked at 10 stars".
        starsRemainingText.SetText(
            fmt::format("Unlocked at {} stars", prevRankData ? prevRankData->starsToAdvance : 0));
        progressGauge.SetFill(0);
    }
}

// Derives the rank from numStars instead of the save, so the card can show another player's
// standing.
void ChallengeTierWidget::InitializePlayerProfile(int numStars) {
    curRank = App::challengeManager->GetRank(numStars);
    curTier = curRank->Tier();
    curStars = numStars;
    SetVisuals();
    allRanksButton.SetActive(false);
    SetStarsRemaining();
    // Once the month's challenge is over, no star counts towards it: its rank is final, as on the challenge page.
    if (!ChallengeManager::ChallengeActive()) starsRemainingText.SetText("This is your final rank");
}

void ChallengeTierWidget::SetStarsRemaining() {
    // Returns before the gauge calculation below, which needs a threshold above the previous
    // rank's; the last rank has 0.
    if (!curRank->Advanceable()) {
        starsRemainingText.SetText("Max rank");
        progressGauge.SetFill(1);
        return;
    }
    // At least 1 when the rank came from GetRank with this count, since that picks a threshold
    // above it.
    const int remaining = curRank->starsToAdvance - curStars;
    starsRemainingText.SetText(remaining < 2 ? "1 more star to advance"
                                             : fmt::format("{} more stars to advance", remaining));
    progressGauge.SetFill(App::challengeManager->GetRankPercentComplete(curRank, curStars));
}

void ChallengeTierWidget::ViewAllRanks() {
    PlatformEvents::FireOpenChallengeRanks();
}

void ChallengeRanksMenu::OnCreate() {
    closeButton.OnTap(this, &ChallengeRanksMenu::Close);
    Subscribe(CommonEvents::OnStartAutoScroll, &ChallengeRanksMenu::ScrollToTop);
}

void ChallengeRanksMenu::Initialize() {
    cg.SetAlpha(0);
    ranksCg.SetAlpha(0);
    const ChallengeManager& manager = *App::challengeManager;
    const ChallengeRankData* current = manager.CurRank();
    const auto& tiers = manager.tiers;
    // The manager lists the lowest rank first. Walking backwards puts the highest on top, and its
    // card becomes topRank.
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
        for (auto rank = tier->ranks.rbegin(); rank != tier->ranks.rend(); ++rank) {
            const auto card = Instantiate<ChallengeTierWidget>(*rankCardTemplate, ranksParent);
            if (!topRank) topRank = card;
            // Comparing addresses works because CurRank returns a pointer into this same list.
            if (&*rank == current) {
                card->InitializeCurRank(false);
                curRankTransform = card;
            } else {
                card->InitializeReadOnly(&*rank, manager.GetPrevRank(rank->id));
            }
        }
    }
    cg.FadeTo(1, FadeSeconds);
    ranksCg.FadeTo(1, FadeSeconds).SetDelay(FadeSeconds);
    StartRoutine(ScrollToCurrent());
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

Routine ChallengeRanksMenu::ScrollToCurrent() {
    // The cards were created in this frame, so the scroll position is worked out only at its end.
    // The list starts to fade in later, after FadeSeconds, which hides the jump.
    co_await EndOfFrame();
    if (curRankTransform) scrollView.SetScroll(scrollView.ScrollToShow(curRankTransform->self));
}

// Runs on CommonEvents::OnStartAutoScroll with the delay it passes. It uses topRank, so Initialize
// must have run before.
void ChallengeRanksMenu::ScrollToTop(float delay) {
    const DebugTool& debug = DebugTool::Instance;
    Log::Info("Scrolling for duration: {}", debug.autoScrollDuration);
    scrollView.ScrollTo(scrollView.ScrollToShow(topRank->self), debug.autoScrollDuration)
        .SetDelay(delay)
        .SetEase(debug.autoScrollEase);
}

void ChallengeRanksMenu::Close() {
    // Lets only the first tap through, so one closed event answers the opened event from
    // OpenChallengeRanksMenu.
    if (std::exchange(closing, true)) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    cg.FadeTo(0, FadeSeconds);
    PlatformEvents::FireFullScreenPageClosed();
    // Slightly longer than the fade, so that the menu is not destroyed before it has faded out.
    Destroy(FadeSeconds + 0.01f);
}

}  // namespace Tessal
