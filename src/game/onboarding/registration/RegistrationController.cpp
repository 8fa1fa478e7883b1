/*
 * Drives registration through events. The slideshow reports the chosen language and familiarity,
 * its completion opens the avatar step, and that step's event opens the credentials menu.
 * Completed credentials cause the records to be created and the curriculum to be loaded, after
 * which onboarding is announced as complete. The selections are kept here until then, and
 * registrationInProgress decides whether slideshow and close events are heeded.
 */
#include "game/onboarding/registration/RegistrationController.h"

#include "game/core/App.h"
#include "game/core/controls/CloseButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/notices/Notice.h"
#include "game/core/services/Analytics.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/onboarding/registration/AvatarCreate.h"
#include "game/onboarding/registration/OnboardingSlideshow.h"
#include "game/onboarding/registration/RegistrationCredentialsMenu.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

// Given to both the close button and the notice it leads to, and used to recognise the notice's
// answer.
constexpr const char* CloseId = "close-registration";
constexpr float CloseButtonDelay = 0.5f;
constexpr float MusicFadeSeconds = 0.25f;
constexpr float TitleMusicDelay = 1;

}  // namespace

TESSAL_COMPONENT(RegistrationController);

void RegistrationController::OnCreate() {
    registerButton.OnTap(this, &RegistrationController::StartRegistration);
}

void RegistrationController::OnEnable() {
    Subscribe(TitleEvents::OnRegistrationLangSelect, &RegistrationController::OnLanguageSelect);
    Subscribe(TitleEvents::OnRegistrationFamiliaritySelect, &RegistrationController::OnFamiliaritySelect);
    Subscribe(CommonEvents::OnSlideshowExited, &RegistrationController::OnRegistrationCancelled);
    Subscribe(CommonEvents::OnSlideshowComplete, &RegistrationController::OnSlideshowComplete);
    Subscribe(TitleEvents::OnShowRegistrationCredentials, &RegistrationController::OpenRegistration);
    Subscribe(TitleEvents::OnRegistrationComplete, &RegistrationController::OnRegistrationComplete);
    Subscribe(CommonEvents::OnCloseButtonPressed, &RegistrationController::OnCloseButtonPressed);
    Subscribe(CommonEvents::OnNoticeButtonSelect, &RegistrationController::OnNoticeButtonSelect);
}

void RegistrationController::StartRegistration() {
    registrationInProgress = true;
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    const auto slideshow = Instantiate<OnboardingSlideshow>(menuTransform);
    slideshow->Initialize();
    slideshowObj = slideshow->self;
}

void RegistrationController::OnLanguageSelect(const LanguagePairData* language) {
    selectedLanguage = language;
    // Also published on App, because the user's records do not exist yet at this point.
    App::tempLanguagePairData = language;
}

void RegistrationController::OnFamiliaritySelect(const DifficultyData* familiarity) {
    selectedFamiliarity = familiarity;
}

void RegistrationController::OnSlideshowComplete() {
    // Another slideshow can raise the same event, and it must not open the avatar step.
    if (registrationInProgress) StartAvatarCreate();
}

void RegistrationController::StartAvatarCreate() {
    // Must come before AvatarCreate is initialized, since that step uses the avatar in the user
    // record.
    App::save->InitializePreRegistrationData();

    const auto avatarCreate = Instantiate<AvatarCreate>(menuTransform);
    avatarCreate->Initialize();
    avatarCreateObj = avatarCreate->self;

    const auto closeButton = Instantiate<CloseButton>(closeButtonParent);
    closeButton->Initialize(CloseId, CloseButtonDelay);
    closeButtonObj = closeButton->self;
}

void RegistrationController::OpenRegistration() {
    Instantiate<RegistrationCredentialsMenu>(App::OverlayParent())->Initialize();
}

Task<> RegistrationController::OnRegistrationComplete() {
    // Both selections must have been made by now, as their pointers are used without a check.
    App::save->RegisterBase(selectedLanguage->id, selectedFamiliarity->id);
    Analytics::LogEventSimple(Analytics::SignUpEvent);
    Analytics::LogEventDetailed("registrationComplete", {{"languageId", selectedLanguage->id}});

    // Waiting here means that listeners to the completion event below run only after the
    // curriculum has loaded.
    co_await App::save->edu->StartLoadingCurriculum(selectedLanguage, selectedFamiliarity->startingUnitId);
    TitleEvents::FireOnboardingComplete();
    AudioEvents::FireFadeOutMusic(MusicFadeSeconds, 0, false);
}

void RegistrationController::OnRegistrationCancelled() {
    // Clears the flag and reads its old value in one step, so a repeated exit event, or one from a
    // slideshow outside registration, does nothing.
    if (!std::exchange(registrationInProgress, false)) return;
    AudioEvents::FireFadeOutMusic(MusicFadeSeconds, 0, false);
    DelaySeconds(TitleMusicDelay, [this] {
        // Checked again because the player may have started another registration during the
        // one-second delay. In that case the new slideshow has already asked for its own music.
        if (!registrationInProgress) AudioEvents::FirePlayBgm();
    });
}

void RegistrationController::OnCloseButtonPressed() {
    // Pressing close only asks for confirmation. Nothing is torn down until OnNoticeButtonSelect
    // receives the primary answer.
    if (!registrationInProgress) return;
    Instantiate<Notice>("CancelRegistrationNotice", App::OverlayParent())
        ->Initialize(CloseId, "Cancel Registration",
                     "Are you sure you want to cancel registration and return to the title screen?",
                     NoticeButton::Both);
}

void RegistrationController::OnNoticeButtonSelect(const std::string& noticeId, NoticeButton button) {
    // Other notices, such as a lost connection's, share the bus.
    if (noticeId != CloseId || button != NoticeButton::Primary) return;
    // Cleared before the objects go, so that an exit event raised while they are destroyed would
    // be ignored by OnRegistrationCancelled.
    registrationInProgress = false;
    avatarCreateObj.Destroy();
    closeButtonObj.Destroy();
    slideshowObj.Destroy();
}

}  // namespace Tessal
