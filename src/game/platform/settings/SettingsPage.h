#pragma once

#include <string>

#include "engine/View.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

class DifficultyData;
class LanguagePairData;
class RadioButton;
class ToggleButton;

/// The full-screen settings reached from Home: sound, battles, frame rate, the account, credits and the legal pages.
class SettingsPage : public Component {
public:
    void Initialize();
    void Close();

    /// Where the terms and the privacy policy are: the site's page when the configuration names a site, else the copy
    /// that ships with the game.
    static std::string LegalPageUrl(std::string_view page);

private:
    void OnCreate() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& radioButton, bool silent);
    void ToggleMusic();
    void ToggleSfx();
    void ToggleTts();
    void CopyUserId();
    void SignOut();
    void ViewCredits();
    void CloseCredits();
    void OpenTerms();
    void OpenPrivacyPolicy();
    void OpenDeleteAccount();

    Link<ToggleButton> musicButton{this, "musicButton"};
    Link<ToggleButton> sfxButton{this, "sfxButton"};
    Link<ToggleButton> ttsButton{this, "ttsButton"};
    Link<RadioButton> casualMode{this, "casualMode"};
    Link<RadioButton> gamerMode{this, "gamerMode"};
    Link<RadioButton> fps30{this, "fps30"};
    Link<RadioButton> fps60{this, "fps60"};
    Text userIdText{this, "userIdText"};
    Text deploymentText{this, "deploymentText"};
    CanvasGroup specialThanksCg{this, "specialThanksCg"};
    Button closeButton{this, "page.backButton"};
    Button copyButton{this, "copyButton"};
    Button signOutButton{this, "signOutButton"};
    Button creditsButton{this, "creditsButton"};
    Button closeCreditsButton{this, "closeCreditsButton"};
    Button termsButton{this, "termsButton"};
    Button privacyButton{this, "privacyButton"};
    Button deleteAccountButton{this, "deleteAccountButton"};
    Setting<std::string> deleteAccountTemplate{this, "deleteAccountTemplate", "DeleteAccountMenu"};
    bool closing = false;
};

/// Deletes the account, once the player has agreed to the disclaimer.
class DeleteAccountMenu : public Component {
public:
    void OnDisclaimerAgreement();
    void DeleteAccount();
    void Close();

    /// Deletes the signed-in player and, once the server has done so, signs out to the title, whether or not the
    /// dialog is still there.
    static Task<> DeletePlayer();

private:
    void OnCreate() override;
    Task<> CallDeletePlayer();

    Link<ToggleButton> toggle{this, "toggle"};
    PlatformButton deleteButton{this, "deleteButton"};
    Button closeButton{this, "dialog.closeButton"};
    SceneObject loadingOverlay{this, "loadingOverlay"};
    bool deleteInProgress = false;
};

/// A learning difficulty as a choice of a radio group.
class DifficultyButton : public Component {
public:
    void Initialize(const DifficultyData* data);
    void SetText();

private:
    void OnCreate() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& selectedButton, bool silent);

    Link<RadioButton> radioButton{this, "radioButton"};
    Text difficultyName{this, "difficultyName"};
    Text cardsPerBattleText{this, "cardsPerBattleText"};
    Text cardsBeforeMasteryText{this, "cardsBeforeMasteryText"};
    const DifficultyData* difficultyData = nullptr;
};

/// A language pair as a choice of a radio group. Choosing one switches to it, and every row of the group waits for
/// its course to load.
class LanguageButton : public Component {
public:
    void Initialize(const LanguagePairData* languagePairData);

private:
    void OnCreate() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& selectedButton, bool silent);
    void OnCurriculumLoadComplete();
    void SetLoading(bool loading);
    Routine DisableAtEndOfFrame();

    Link<RadioButton> radioButton{this, "radioButton"};
    Image languageImage{this, "languageImage"};
    Setting<Sprite> loadingSprite{this, "loadingSprite"};
    Text languageName{this, "languageName"};
    const LanguagePairData* languagePairData = nullptr;
};

}  // namespace Tessal
