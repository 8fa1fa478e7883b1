/*
 * Drives a popup that takes a nickname, has the server store it and closes itself on success.
 * Submit locks the button and shows the loading icon, then either finishes at once for an
 * unchanged name or hands over to CallSetNickname, which awaits SetNickname and ends in
 * SubmitSuccess or SetError. The submit button's interactable state doubles as the busy flag:
 * Enter checks it too, and only a refusal turns it back on.
 */
#include "game/platform/profile/NicknameSelect.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "cloud/CloudFunctions.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/onboarding/accounts/TextField.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "protocol/Status.h"

namespace Tessal {

namespace {

constexpr float SlideDistance = 150;
constexpr float FadeInSeconds = 0.5f;
constexpr float SlideInSeconds = 0.75f;
constexpr float CloseSeconds = 0.5f;
// Counted from the check mark; with CloseSeconds added, the dialog is gone about 1.5 seconds after
// success.
constexpr float CloseAfterSuccessSeconds = 1;

}  // namespace

TESSAL_COMPONENT(NicknameSelect);

void NicknameSelect::OnCreate() {
    submitButton.OnTap(this, &NicknameSelect::Submit);
    // Enter does what Save does, and as little while a change is on its way.
    Subscribe(textField->field.OnSubmit(), [this] {
        if (submitButton.IsInteractable()) Submit();
    });
    cancelButton.OnTap(this, &NicknameSelect::Close);
    loadingParentObj.SetActive(false);
}

void NicknameSelect::Initialize(bool hideCancel) {
    mainCg.SetAlpha(0);
    popupCg.SetAlpha(0);
    mainCg.FadeTo(1, FadeInSeconds);
    Extensions::SlideInFromTop(popupCg, SlideDistance, SlideInSeconds);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    if (hideCancel) cancelButton.SetActive(false);
    textField->field.Focus();
}

std::string NicknameSelect::ErrorMessage(StatusCode code, std::string_view message) {
    switch (code) {
        case StatusCode::InvalidArgument: return "That nickname cannot be used, please try another";
        case StatusCode::NotFound:
        case StatusCode::AlreadyExists: return "That nickname is already in use, please try another";
        // The message tells the two refusals under this code apart: "too-long" gives the length
        // text, anything else the one about characters.
        case StatusCode::Unavailable:
            return message == "too-long" ? "Can't be longer than 15 characters"
                                         : "Only use letters, numbers, and basic symbols";
        case StatusCode::Unauthenticated: return "You are not authorized to change that nickname";
        default: return "Couldn't connect to server, check your connection and try again";
    }
}

// Takes the name by value, so the coroutine holds its own copy across the await, and touches no
// dialog member. When the call throws, the lines after it do not run and the user record keeps its
// old name.
Task<> NicknameSelect::SetNickname(std::string nickname) {
    // The user record has no session token: the server goes by the caller's sign-in.
    co_await App::functions->Call("players-setNickname",
                                  {{"token", ""}, {"nickname", nickname}, {"id", App::UserId()}});
    // Stored as it was submitted, whatever the field holds by now.
    App::save->user->nickname = nickname;
    PlatformEvents::FireNicknameUpdated();
}

void NicknameSelect::Submit() {
    submitButton.SetInteractable(false, true);
    loadingParentObj.SetActive(true);
    loadingIconObj.SetActive(true);
    checkObj.SetActive(false);

    const std::string nickname = textField->Value();
    // An unchanged name skips the server. An empty one does not, even when the record's nickname
    // is empty too, so the server gets to judge it.
    if (!nickname.empty() && nickname == App::save->user->nickname) {
        SubmitSuccess();
        return;
    }
    CallSetNickname(nickname);
}

Task<> NicknameSelect::CallSetNickname(std::string nickname) {
    try {
        co_await SetNickname(nickname);
    } catch (const CloudError& error) {
        Log::Info("Set nickname faulted");
        submitButton.SetInteractable(true, true);
        Log::Info("Error code: {}, message: {}", ToString(error.Code()), error.what());
        SetError(error.Code(), error.what());
        co_return;
    }
    SubmitSuccess();
}

void NicknameSelect::SubmitSuccess() {
    loadingIconObj.SetActive(false);
    checkObj.SetActive(true);
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    DelaySeconds(CloseAfterSuccessSeconds, [this] { Close(); });
}

void NicknameSelect::SetError(StatusCode code, std::string_view message) {
    loadingParentObj.SetActive(false);
    textField->SetError(ErrorMessage(code, message));
    AudioEvents::FirePlayPlatformSfx(SfxType::Bad, 0);
}

void NicknameSelect::Close() {
    // Cancel can be tapped while the delayed Close from SubmitSuccess is still pending. The first
    // call sets the flag and later ones return, so the slide, sound and Destroy happen once.
    if (std::exchange(closing, true)) return;
    Extensions::SlideOutToTop(popupCg, SlideDistance, CloseSeconds);
    mainCg.FadeTo(0, CloseSeconds);
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    Destroy(CloseSeconds);
}

}  // namespace Tessal
