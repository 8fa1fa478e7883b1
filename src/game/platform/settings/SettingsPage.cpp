/*
 * Runs the settings page, the dialog that deletes the account, and the radio rows for difficulty
 * and language. The page shows what App::save->games holds; a sound toggle writes its new value
 * there and saves the game at once. Radio choices arrive through one shared event, so each handler
 * first checks the group of the button it is given. Choosing a language locks the rows of its
 * group until the curriculum reports that it has loaded.
 */
#include "game/platform/settings/SettingsPage.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/CloudFunctions.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "game/core/App.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/controls/ToggleButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/scenes/SceneName.h"
#include "game/core/services/RemoteConfig.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

// Used both for the fade and for the delay before the credits are switched off, so the two end
// together.
constexpr float CreditsFadeSeconds = 0.5f;
constexpr float SpinSeconds = 1;
// Turned per loop of SpinSeconds. The loops add up: after three the icon stands at -300 degrees.
constexpr float SpinDegrees = -100;
// These ids have to match the group and button ids set on the radio buttons; a group that matches
// neither is ignored by the page.
constexpr const char* DifficultyGroup = "difficulty";
constexpr const char* FpsGroup = "fps";
constexpr const char* CasualId = "casual";

}  // namespace

TESSAL_COMPONENT(SettingsPage);
TESSAL_COMPONENT(DeleteAccountMenu);
TESSAL_COMPONENT(DifficultyButton);
TESSAL_COMPONENT(LanguageButton);

// ---- SettingsPage

void SettingsPage::OnCreate() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &SettingsPage::OnRadioButtonSelect);
    Subscribe(musicButton->onClick, &SettingsPage::ToggleMusic);
    Subscribe(sfxButton->onClick, &SettingsPage::ToggleSfx);
    Subscribe(ttsButton->onClick, &SettingsPage::ToggleTts);
    closeButton.OnTap(this, &SettingsPage::Close);
    copyButton.OnTap(this, &SettingsPage::CopyUserId);
    signOutButton.OnTap(this, &SettingsPage::SignOut);
    creditsButton.OnTap(this, &SettingsPage::ViewCredits);
    closeCreditsButton.OnTap(this, &SettingsPage::CloseCredits);
    termsButton.OnTap(this, &SettingsPage::OpenTerms);
    privacyButton.OnTap(this, &SettingsPage::OpenPrivacyPolicy);
    deleteAccountButton.OnTap(this, &SettingsPage::OpenDeleteAccount);
}

void SettingsPage::Initialize() {
    specialThanksCg.SetActive(false);

    const auto& games = App::save->games;
    Log::Info("Settings: {}, {}, {}", games->curBgmVolume, games->curSfxVolume, games->muteTextToSpeech);
    // Only sounds that are on select their button. Speech is stored the other way round, as a mute
    // flag, hence the negation.
    if (games->curBgmVolume > 0) musicButton->Select(true);
    if (games->curSfxVolume > 0) sfxButton->Select(true);
    if (!games->muteTextToSpeech) ttsButton->Select(true);

    userIdText.SetText(fmt::format("ID: {}", App::UserId()));
    const LanguagePairData* pair = App::CurLanguagePairData();
    // Without a current language pair the line ends after the colon.
    deploymentText.SetText(fmt::format("Deployment: {}", pair ? pair->GetDeployment() : ""));

    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);

    (games->casualModeOn ? casualMode : gamerMode)->Select(true);
    (Preferences::GetInt("FrameRateId", 0) != 0 ? fps60 : fps30)->Select(true);
}

// The second argument is left unnamed because silent selections are applied here too, unlike in
// the difficulty and language rows below.
void SettingsPage::OnRadioButtonSelect(const Ref<RadioButton>& radioButton, bool) {
    const std::string& group = radioButton->groupId;
    if (group == DifficultyGroup) {
        // Any other id in the group turns casual mode off.
        App::save->games->SetCasualMode(*radioButton->buttonId == CasualId);
    } else if (group == FpsGroup) {
        // An id that isn't a number becomes 0, which is also the default of the stored frame rate
        // id and stands for the fps30 button in Initialize.
        App::SetFrameRate(Strings::ParseInt(*radioButton->buttonId).value_or(0));
    }
}

void SettingsPage::ToggleMusic() {
    auto& volume = App::save->games->curBgmVolume;
    // Switches between silence and the maximum only. A volume somewhere in between goes to 0 on
    // the first tap and to the maximum on the second; the old level isn't remembered.
    volume = volume == 0 ? GameSaveData::MaxBgmVolume : 0;
    // Fired after the new value is stored, so listeners that read the save see the change.
    AudioEvents::FireVolumeChange();
    App::save->SaveGame();
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

void SettingsPage::ToggleSfx() {
    auto& volume = App::save->games->curSfxVolume;
    // The same switch as for music: 0 becomes the maximum, and anything else becomes 0.
    volume = volume == 0 ? GameSaveData::MaxSfxVolume : 0;
    AudioEvents::FireVolumeChange();
    App::save->SaveGame();
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

void SettingsPage::ToggleTts() {
    bool& muted = App::save->games->muteTextToSpeech;
    // Flipped in place through the reference. There is no volume event, as neither volume has
    // changed.
    muted = !muted;
    Log::Info("Setting tts to: {}", muted);
    App::save->SaveGame();
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

void SettingsPage::CopyUserId() {
    Device::CopyToClipboard(App::UserId());
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

void SettingsPage::SignOut() {
    // Locked first, so that a second tap during the fade can't sign out again.
    signOutButton.SetInteractable(false);
    // The player's own sign-out keeps what was queued, such as a setting changed a moment ago.
    App::save->SaveAndLogout();
    App::StartFadeToScene(SceneName::TitleScene, false);
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
}

void SettingsPage::ViewCredits() {
    specialThanksCg.SetActive(true);
    // Starts from transparent whatever alpha the last fade left behind.
    specialThanksCg.SetAlpha(0);
    specialThanksCg.FadeTo(1, CreditsFadeSeconds);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void SettingsPage::CloseCredits() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    specialThanksCg.FadeTo(0, CreditsFadeSeconds);
    // Switching the panel off straight away would cut the fade short.
    DelaySeconds(CreditsFadeSeconds, [this] { specialThanksCg.SetActive(false); });
}

std::string SettingsPage::LegalPageUrl(std::string_view page) {
    std::string site = App::remoteConfig->GetString("website_url");
    // With no site configured, the page "terms-of-use" is read from hosted/terms-of-use.html in
    // the project.
    if (site.empty()) return fmt::format("file://{}", Files::InProject(fmt::format("hosted/{}.html", page)));
    while (!site.empty() && site.back() == '/') site.pop_back();
    // Trailing slashes have been cut off, so a site entered with one, two or none of them gives
    // the same address, with a single slash before the page.
    return fmt::format("{}/{}", site, page);
}

void SettingsPage::OpenTerms() {
    Device::OpenUrl(LegalPageUrl("terms-of-use"));
}

void SettingsPage::OpenPrivacyPolicy() {
    Device::OpenUrl(LegalPageUrl("privacy-policy"));
}

void SettingsPage::OpenDeleteAccount() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    // The dialog becomes a child of this page.
    Instantiate(*deleteAccountTemplate, self);
}

void SettingsPage::Close() {
    // `exchange` returns the old value: false on the first call, true on any later one. Platform
    // counts full-screen pages down on each closed event, so closing twice would put its count
    // out.
    if (std::exchange(closing, true)) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    PlatformEvents::FireFullScreenPageClosed();
    Destroy();
}

// ---- DeleteAccountMenu

void DeleteAccountMenu::OnCreate() {
    Subscribe(toggle->onClick, &DeleteAccountMenu::OnDisclaimerAgreement);
    deleteButton.OnTap(this, &DeleteAccountMenu::DeleteAccount);
    closeButton.OnTap(this, &DeleteAccountMenu::Close);
    loadingOverlay.SetActive(false);
    // Nothing can be deleted before the disclaimer is agreed to.
    deleteButton.SetInteractable(false, true);
}

void DeleteAccountMenu::OnDisclaimerAgreement() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    // Follows the toggle both ways: taking the agreement back locks the button again.
    deleteButton.SetInteractable(toggle->selected, true);
}

void DeleteAccountMenu::DeleteAccount() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    // Further taps still make a sound but send nothing. The flag is never lowered, because a
    // failed request destroys the dialog; another attempt starts from a new one.
    if (std::exchange(deleteInProgress, true)) return;
    loadingOverlay.SetActive(true);
    // Not awaited, so the tap handler returns at once. The task catches its own exceptions.
    CallDeletePlayer();
}

Task<> DeleteAccountMenu::DeletePlayer() {
    // If the call throws, nothing below runs: the player stays signed in and the caller gets the
    // exception.
    co_await App::functions->Call("players-deletePlayer", Json::object());
    // The account is gone: whatever the dialog is doing now, staying signed in to it would be worse.
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    // Plain Logout rather than the SaveAndLogout of the settings page, as there is no account left
    // to save to.
    App::save->Logout();
    App::GoToScene(SceneName::TitleScene);
}

Task<> DeleteAccountMenu::CallDeletePlayer() {
    try {
        co_await DeletePlayer();
    } catch (const std::exception& error) {
        // A failure closes the dialog, and the loading overlay with it, before the error is
        // logged.
        Destroy();
        App::LogException(error);
    }
}

void DeleteAccountMenu::Close() {
    Destroy();
}

// ---- DifficultyButton

void DifficultyButton::OnCreate() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &DifficultyButton::OnRadioButtonSelect);
}

void DifficultyButton::Initialize(const DifficultyData* data) {
    difficultyData = data;
    SetText();
}

// Needs `difficultyData`, so Initialize has to come first.
void DifficultyButton::SetText() {
    difficultyName.SetText(difficultyData->difficultyName);
    cardsPerBattleText.SetText(
        fmt::format("At most <b><u>{}</u></b> flash cards at a time", difficultyData->maxCardsToFocusOn));
    cardsBeforeMasteryText.SetText(fmt::format("At least <b><u>{}</u></b> attempts before a flash card can be mastered",
                                               difficultyData->minQuestionsToComplete));
}

void DifficultyButton::OnRadioButtonSelect(const Ref<RadioButton>& selectedButton, bool silent) {
    // Silent selections, rows without data and other groups are passed over. The null check
    // matters because the subscription is made in OnCreate, before Initialize has supplied the
    // data.
    if (silent || !difficultyData || *selectedButton->groupId != *radioButton->groupId) return;
    if (selectedButton != radioButton) return;
    CurEducation().SetDifficulty(difficultyData->id, true);
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

// ---- LanguageButton

void LanguageButton::OnCreate() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &LanguageButton::OnRadioButtonSelect);
    Subscribe(CommonEvents::OnCurriculumLoadComplete, &LanguageButton::OnCurriculumLoadComplete);
}

void LanguageButton::Initialize(const LanguagePairData* pair) {
    languagePairData = pair;
    languageImage.SetSprite(pair->icon);
    languageName.SetText(pair->languageName);
}

// Every row hears of the selection. Only the chosen one switches the language and spins, but all
// rows of the group go on to lock themselves.
void LanguageButton::OnRadioButtonSelect(const Ref<RadioButton>& selectedButton, bool silent) {
    if (silent || !languagePairData || *selectedButton->groupId != *radioButton->groupId) return;
    if (selectedButton == radioButton) {
        CurEducation().SetLanguagePair(languagePairData->id, -1, true);
        SetLoading(true);
    }
    // Every row of the group waits, so that a second choice cannot race the first.
    StartRoutine(DisableAtEndOfFrame());
}

Routine LanguageButton::DisableAtEndOfFrame() {
    // Puts the lock off until the frame ends, so that the selection now being handled is finished
    // first.
    co_await EndOfFrame();
    radioButton->button.SetInteractable(false);
}

void LanguageButton::SetLoading(bool loading) {
    // The spin loops without end, so it has to be stopped before the rotation is reset; otherwise
    // it would go on turning whichever icon is shown next.
    languageImage.KillTweens();
    languageImage.SetRotation(0);
    if (!loading) {
        languageImage.SetSprite(languagePairData->icon);
        return;
    }
    languageImage.SetSprite(*loadingSprite);
    // -1 repeats for ever, and linear easing keeps the speed even from one loop to the next.
    languageImage.RotateTo(SpinDegrees, SpinSeconds).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
}

void LanguageButton::OnCurriculumLoadComplete() {
    // A row that was never given a pair has no icon to go back to.
    if (!languagePairData) return;
    // Unlocks the rows that weren't chosen as well, since the event reaches each of them.
    radioButton->button.SetInteractable(true);
    SetLoading(false);
}

}  // namespace Tessal
