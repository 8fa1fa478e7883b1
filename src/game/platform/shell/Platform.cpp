/*
 * Runs the shell around the pages: it opens one page at a time, hides the menu bar under
 * full-screen pages, and puts prompts and overlays on top. It starts either from the title screen
 * or over a running game, and `isGameActive` keeps that difference for the pages and for choosing
 * a game. Other parts reach it through PlatformEvents, subscribed to in OnCreate. Milestones in
 * the user's save decide whether the walkthrough, the nickname prompt or the referral introduction
 * is due.
 */
#include "game/platform/shell/Platform.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/platform/challenges/ChallengeComplete.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/games/GameData.h"
#include "game/platform/language/LanguagePage.h"
#include "game/platform/profile/NicknameSelect.h"
#include "game/platform/profile/PlayerCardMenu.h"
#include "game/platform/referrals/ReferralMenu.h"
#include "game/platform/shell/PlatformPage.h"
#include "game/platform/walkthrough/Walkthrough.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;
// Lets the shell finish its 0.25 second fade before a prompt comes up.
constexpr float PromptDelay = 0.5f;
// Longer than PromptDelay, so after the walkthrough the nickname prompt comes at 0.5 seconds and
// the home page is opened at 1.
constexpr float HomeAfterWalkthroughDelay = 1;
constexpr float WalkthroughShowDelay = 1;
constexpr float TitleMusicDelay = 0.925f;
// Well past the 0.25 second fade of the game's music, so the two don't overlap.
constexpr float GameMusicDelay = 0.95f;
/// The hero level from which the referral introduction is offered.
constexpr int ReferralIntroductionLevel = 5;
constexpr const char* PlatformWalkthrough = "platform";

}  // namespace

TESSAL_COMPONENT(Platform);

void Platform::OnCreate() {
    Subscribe(PlatformEvents::OnSelectGame, &Platform::SelectGame);
    // Wrapped in a lambda that drops the page OpenPage returns.
    Subscribe(PlatformEvents::OnOpenPage, [this](Page page) { OpenPage(page); });
    Subscribe(PlatformEvents::OnSetLoadingScreen, &Platform::SetLoadingScreen);
    Subscribe(PlatformEvents::OnOpenNewLanguageSlideshow, &Platform::OpenNewLanguageSlideshow);
    Subscribe(PlatformEvents::OnFullScreenPageOpened, &Platform::OnFullScreenPageOpened);
    Subscribe(PlatformEvents::OnFullScreenPageClosed, &Platform::OnFullScreenPageClosed);
    // Platform fires this event itself, when its count of full-screen pages runs out.
    Subscribe(PlatformEvents::OnAllFullScreenPagesClosed, &Platform::OnAllFullScreenPagesClosed);
    Subscribe(PlatformEvents::OnOpenSetNickname, &Platform::OpenSetNickname);
    Subscribe(PlatformEvents::OnWalkthroughComplete, &Platform::OnWalkthroughComplete);
    Subscribe(PlatformEvents::OnOpenPlayerCardWithId, &Platform::OpenPlayerCardWithId);
    Subscribe(PlatformEvents::OnClosePlatformFromGame, &Platform::ReturnToGame);
    loadingObj.SetActive(false);
}

void Platform::CommonStart() {
    App::notificationsManager->ScheduleChallengeStartNotification();
    mainCg.SetAlpha(0);
    mainCg.FadeTo(1, FadeSeconds);
}

void Platform::InitializeFromTitleScreen() {
    Log::Info("Platform: Initialize from title screen");
    CommonStart();
    AudioEvents::FirePlayNewBgm(bgm, TitleMusicDelay);
    OpenPage(Page::Home);

    const auto& user = App::save->user;
    // At most one branch runs, so a start brings up one kind of prompt. The order is the priority:
    // a hero of level 5 without a nickname is asked for the nickname, and gets the introduction on
    // a later start.
    if (user->lastVersion == 0) {
        Log::Info("Platform: What's new");
        Instantiate(*gameUpdateTemplate, App::OverlayParent());
    } else if (user->nickname.empty() && user->IsMilestoneComplete(UserSaveData::MilestoneOnboarding)) {
        Log::Info("Platform: Open nickname");
        DelaySeconds(PromptDelay, [this] { OpenSetNickname(true); });
    } else if (App::AdventurerLevel() >= ReferralIntroductionLevel &&
               !user->IsMilestoneComplete(UserSaveData::MilestoneIntroducedReferrals)) {
        DelaySeconds(PromptDelay, [this] { OpenReferralIntroduction(); });
    } else {
        CheckForCompletedChallenges();
        DelaySeconds(PromptDelay, [this] {
            Log::Info("Platform: Request Auth");
            StartRoutine(App::notificationsManager->RequestAuth(false));
        });
    }
}

void Platform::InitializeFromGame(Page page) {
    CommonStart();
    AudioEvents::FireFadeOutMusic(FadeSeconds, 0, false);
    // Has to be set before OpenPage, which passes it on to the new page.
    isGameActive = true;
    OpenPage(page);
    CheckForCompletedChallenges();
    AudioEvents::FirePlayNewBgm(bgm, GameMusicDelay);
}

std::string Platform::PageTemplate(Page page) const {
    switch (page) {
        case Page::Home: return homePage;
        case Page::Language: return languagePage;
        case Page::Social: return socialPage;
        case Page::Settings: return settingsPage;
        case Page::Store: return storePage;
    }
    // Reached only by a value outside the cases above, such as a page added to the enum without a
    // template.
    throw std::logic_error(fmt::format("Not implemented: page {}", static_cast<int>(page)));
}

Ref<PlatformPage> Platform::OpenPage(Page page) {
    if (curPage) curPage->Close();
    // Cleared before the next page is created, so a failure in between doesn't leave a closed page
    // as the current one.
    curPage = nullptr;
    const auto opened = Instantiate<PlatformPage>(PageTemplate(page), pageParent);
    opened->Initialize(isGameActive);
    opened->Open();
    curPage = opened;
    // Until onboarding is complete, every page opened brings up the walkthrough.
    if (!App::save->user->IsMilestoneComplete(UserSaveData::MilestoneOnboarding)) OpenWalkthrough();
    return opened;
}

void Platform::OnWalkthroughComplete(const std::string& tag) {
    if (tag != PlatformWalkthrough) return;
    // Has to come before the delayed OpenPage below, which would otherwise start the walkthrough
    // again.
    App::save->user->SetMilestoneComplete(UserSaveData::MilestoneOnboarding);
    if (App::save->user->nickname.empty()) DelaySeconds(PromptDelay, [this] { OpenSetNickname(true); });
    DelaySeconds(HomeAfterWalkthroughDelay, [this] { OpenPage(Page::Home); });
}

void Platform::OnFullScreenPageOpened() {
    bottomShadowObj.SetActive(false);
    menuBarCg.SetAlpha(0);
    menuBarCg.SetInteractable(false);
    // A full-screen page may reach down behind the bar.
    menuBarCg.SetBlocksInput(false);
    // Counts pages rather than keeping a flag, because one may open on top of another.
    numFullScreenPages++;
}

void Platform::OnFullScreenPageClosed() {
    // Compares the count before it is lowered. With two pages open, the first close takes 2 to 1
    // and fires nothing; the second takes 1 to 0 and brings the menu bar back.
    if (numFullScreenPages-- == 1) PlatformEvents::FireAllFullScreenPagesClosed();
}

void Platform::OnAllFullScreenPagesClosed() {
    Log::Info("All full screen pages closed");
    menuBarCg.SetAlpha(1);
    menuBarCg.SetInteractable(true);
    menuBarCg.SetBlocksInput(true);
    bottomShadowObj.SetActive(true);
}

void Platform::SelectGame(const GameData* gameData) {
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    if (isGameActive) {
        // While a game is running, only that same game can be chosen, which simply returns to it.
        if (App::save->games->curGameId != gameData->GameId())
            throw std::logic_error("Can't yet launch a game when another is open");
        Log::Info("Returning to game");
        ReturnToGame();
        return;
    }
    Log::Info("Starting from scratch");
    gameData->StartGame();
}

void Platform::ReturnToGame() {
    // Leaving can be asked for by an event or by choosing the game, and again during the fade.
    // Only the first request counts.
    if (closing) return;
    closing = true;
    mainCg.FadeTo(0, FadeSeconds);
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    AudioEvents::FireFadeOutMusic(FadeSeconds, 0, false);
    PlatformEvents::FireReturnToGame();
    // Waits for the fade to end, as destroying the shell at once would cut it off.
    Destroy(FadeSeconds);
}

void Platform::SignOut() {
    AudioEvents::FireFadeOutMusic(FadeSeconds, 0, false);
    // Saves before signing out, so queued changes aren't lost.
    App::save->SaveAndLogout();
    App::StartFadeToScene(SceneName::TitleScene, false);
}

void Platform::SetLoadingScreen(bool visible) {
    loadingObj.SetActive(visible);
}

void Platform::OpenSetNickname(bool hideCancel) {
    Instantiate<NicknameSelect>(*nicknameTemplate, App::OverlayParent())->Initialize(hideCancel);
}

void Platform::OpenReferralIntroduction() {
    Instantiate<ReferralIntroduction>(App::OverlayParent())->Initialize();
    // Marked as soon as it is shown, not when the player responds, so it isn't offered again on
    // the next start.
    App::save->user->SetMilestoneComplete(UserSaveData::MilestoneIntroducedReferrals);
}

void Platform::OpenNewLanguageSlideshow() {
    // Uses a parent of its own rather than the shared overlay parent of the nickname and player
    // card screens.
    Instantiate<NewLanguageSlideshow>(*newLanguageSlideshowTemplate, slideshowParent)->Initialize();
}

void Platform::OpenPlayerCardWithId(const std::string& id) {
    Instantiate<PlayerCardMenu>(*playerCardTemplate, App::OverlayParent())->Initialize(id);
}

void Platform::OpenWalkthrough() {
    // Hidden before the walkthrough is created.
    PlatformEvents::FireSetAvatarVisible(false);
    Instantiate<Walkthrough>(*walkthroughTemplate, walkthroughParent)->Initialize(WalkthroughShowDelay);
}

void Platform::OpenChallengeComplete(const std::string& challengeTag) {
    Instantiate<ChallengeComplete>(App::OverlayParent())->Initialize(challengeTag);
}

// Goes through the challenges with recorded stars and settles those that have ended. One with 2
// stars opens its completion screen, one with 0 is marked as seen without a word. Several may open
// in one pass.
void Platform::CheckForCompletedChallenges() {
    const auto user = App::save->user;
    // Copied: marking one seen changes the record.
    const auto challengeStars = user->challengeStars;
    for (const auto& [tag, stars] : challengeStars) {
        // Already dealt with, so it isn't announced again.
        if (std::ranges::find(user->completedChallenges, tag) != user->completedChallenges.end()) continue;
        // The current challenge is left alone while it is active, as its stars may still change.
        if (tag == ChallengeManager::CurChallenge() && ChallengeManager::ChallengeActive()) continue;
        if (stars >= 1) {
            OpenChallengeComplete(tag);
        } else {
            user->SaveChallengeAsSeen(tag);
        }
    }
}

}  // namespace Tessal
