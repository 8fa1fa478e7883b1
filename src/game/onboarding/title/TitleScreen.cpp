/*
 * Drives the title screen mostly through events: the login button and a cancelled form switch
 * between the home buttons and the login form, while a finished login or a request to open the
 * platform leads to OpenPlatform. That loads the saves, initializes the curriculum and creates the
 * platform, in that order. The loading screen is set up at the start, but the home buttons wait
 * for OnShowTitleScreen.
 */
#include "game/onboarding/title/TitleScreen.h"

#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/loading/LoadingScreen.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/onboarding/accounts/LoginForm.h"
#include "game/platform/shell/Platform.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;
/// By then the platform covers the screen.
constexpr float PlatformOpenSeconds = 1;

}  // namespace

TESSAL_COMPONENT(TitleScreen);

void TitleScreen::OnCreate() {
    loginButton.OnTap(this, &TitleScreen::StartLogin);
    // A cancelled form brings back the buttons that StartLogin hid.
    Subscribe(CommonEvents::OnFormCancel, &TitleScreen::ShowHomeUi);
    Subscribe(TitleEvents::OnOnboardingComplete, &TitleScreen::StartOmbervale);
    Subscribe(TitleEvents::OnLoginComplete, &TitleScreen::OnLoginComplete);
    Subscribe(TitleEvents::OnOpenPlatform, &TitleScreen::OpenPlatform);
    Subscribe(TitleEvents::OnShowTitleScreen, &TitleScreen::ShowTitleScreen);
}

void TitleScreen::OnStart() {
    loadingScreen->InitializeScreen(LoadingScreen::LoadingSource::TitleScreen);
}

void TitleScreen::ShowTitleScreen() {
    CommonEvents::FireSceneOverlayFadeOut(0);
    // Not before now: a returning player, who may have muted the music, goes straight to the platform.
    AudioEvents::FirePlayBgm();
    ShowHomeUi();
}

void TitleScreen::ShowHomeUi() {
    homeButtonsCg.FadeTo(1, FadeSeconds);
    homeButtonsCg.SetInteractable(true);
}

void TitleScreen::HideHomeUi() {
    homeButtonsCg.FadeTo(0, FadeSeconds);
    // Interaction goes off at once, not after the fade, so the buttons cannot be tapped while they
    // fade.
    homeButtonsCg.SetInteractable(false);
}

void TitleScreen::StartLogin() {
    HideHomeUi();
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    Instantiate<LoginForm>(formContainer)->Initialize();
}

void TitleScreen::OnLoginComplete() {
    AudioEvents::FireFadeOutMusic(FadeSeconds, 0, false);
    OpenPlatform();
}

Task<> TitleScreen::OpenPlatform() {
    try {
        // A failed load ends the opening here: the error is logged and announced, and neither the
        // curriculum nor the platform is started.
        co_await App::save->LoadOrCreateAll(true);
    } catch (const std::exception& error) {
        App::LogException(error);
        co_return CommonEvents::FireRequiredDownloadFail();
    }
    App::curriculumManager->Initialize(true);
    Instantiate<Platform>(platformContainer)->InitializeFromTitleScreen();

    // Their spinners would go on turning, unseen, and have the screen redrawn.
    DelaySeconds(PlatformOpenSeconds, [this] {
        formContainer.SetActive(false);
        // Tested because OpenPlatform can run more than once, and an earlier run may have
        // destroyed it already.
        if (loadingScreen) loadingScreen->Destroy();
    });
}

void TitleScreen::StartOmbervale() {
    vodizoGame->StartGame(false);
}

}  // namespace Tessal
