#pragma once

#include "engine/View.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

/// Leads a new player through the slides, the avatar and the credentials. Only then are the records created, and
/// TitleEvents::OnOnboardingComplete raised. The platform opens in the same scene and raises some of the same events,
/// so it heeds them only while a registration is in progress.
class RegistrationController : public Component {
public:
    void StartRegistration();

    bool registrationInProgress = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnLanguageSelect(const LanguagePairData* language);
    void OnFamiliaritySelect(const DifficultyData* familiarity);
    void OnSlideshowComplete();
    void StartAvatarCreate();
    void OpenRegistration();
    Task<> OnRegistrationComplete();

    void OnRegistrationCancelled();
    void OnCloseButtonPressed();
    void OnNoticeButtonSelect(const std::string& noticeId, NoticeButton button);

    Button registerButton{this, "registerButton"};
    SceneObject menuTransform{this, "menuTransform"};
    SceneObject closeButtonParent{this, "closeButtonParent"};

    const LanguagePairData* selectedLanguage = nullptr;
    const DifficultyData* selectedFamiliarity = nullptr;
    SceneObject slideshowObj;
    SceneObject avatarCreateObj;
    SceneObject closeButtonObj;
};

}  // namespace Tessal
