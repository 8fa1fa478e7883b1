/*
 * Signs a learner in by e-mail or through a provider, and offers a password reset in the same
 * form. Either way in locks the buttons, waits for the sign-in and then asks whether save data
 * exists for the account. Only existing data leads to LoginSuccess; other outcomes go to
 * ErrorCallback, which signs out and unlocks the form. The reset has its own view and e-mail field
 * and does not use the lock.
 */
#include "game/onboarding/accounts/LoginForm.h"

#include "base/Log.h"
#include "cloud/Auth.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/onboarding/accounts/CredentialsValidator.h"
#include "game/onboarding/accounts/EmailAuthManager.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr std::string_view UnreachableText =
    "Could not reach the server. Please check your internet connection and try again.";

using DataStatus = SaveData::DataStatus;

}  // namespace

TESSAL_COMPONENT(LoginForm);

void LoginForm::OnCreate() {
    backButton.OnTap(this, &LoginForm::GoBack);
    nextButton.OnTap(this, &LoginForm::SubmitLogin);
    Subscribe(validator->onSubmit, &LoginForm::SubmitLogin);
    // Both providers share one handler, which is given the button to animate and the function that
    // signs in.
    signInWithGoogleButton.OnTap(this, &LoginForm::SignInWithProvider, signInWithGoogleButton,
                                 &GoogleAuthController::SignInWithGoogle);
    signInWithAppleButton.OnTap(this, &LoginForm::SignInWithProvider, signInWithAppleButton,
                                &AppleSignInController::SignInWithApple);

    forgotPasswordButton.OnTap(this, &LoginForm::StartForgotPassword);
    sendResetButton.OnTap(this, &LoginForm::CompleteForgotPassword);
    Subscribe(forgotPasswordEmail->onSubmit, &LoginForm::CompleteForgotPassword);
    closeResetButton.OnTap(this, &LoginForm::CloseForgotPassword);
}

void LoginForm::Initialize() {
    nextButton.SetInteractable(false);
    signInWithAppleButton.SetActive(false);
    cg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds);
    validator->usernameField->field.Focus();
}

void LoginForm::OnUpdate() {
    // Worked out afresh on each update, so these three buttons follow the fields and lockButtons
    // without being switched elsewhere during a sign-in.
    nextButton.SetInteractable(CanSubmit());
    backButton.SetInteractable(!lockButtons);
    forgotPasswordButton.SetInteractable(!lockButtons);
}

void LoginForm::GoBack() {
    // In the reset view, back returns to the sign-in view and leaves the form open.
    if (resetPasswordParent.IsActive()) return CloseForgotPassword();
    // Takes input away for the fade, so that a second tap cannot start closing again.
    cg.SetInteractable(false);
    // The opening fade may still be running and would work against this one.
    cg.KillTweens();
    cg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { Destroy(); });
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    CommonEvents::FireFormCancel();
}

// ---- Signing in

bool LoginForm::CanSubmit() const {
    return !lockButtons && validator->UsernameValid() && validator->PasswordValid();
}

// Begins every sign-in attempt. The provider buttons are disabled here because OnUpdate does not
// handle them; the others follow from lockButtons.
void LoginForm::LockButtons() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    lockButtons = true;
    validator->passwordField->ClearError();
    signInWithAppleButton.SetInteractable(false);
    signInWithGoogleButton.SetInteractable(false);
}

Task<> LoginForm::SubmitLogin() {
    using enum EmailAuthManager::SignInResult;
    // Enter reaches this method without passing through the button, so the button's disabled state
    // is not enough. The check also drops a second submit while the first is still waiting, since
    // lockButtons is set by then.
    if (!CanSubmit()) co_return;
    LockButtons();
    nextButton.Set("busy", true);
    switch (co_await EmailAuthManager::SignIntoAccount(validator->usernameField->Value(),
                                                       validator->passwordField->Value())) {
        case SignedIn: co_return co_await CompleteEmailLogin();
        case Refused: co_return ErrorCallback("No user with that email and password");
        case Unreachable: co_return ErrorCallback(UnreachableText);
    }
}

// An accepted password is not sufficient: the account must also have its save data. Partly
// existing data means that registration was not completed, and any other status is shown as a
// connection problem.
Task<> LoginForm::CompleteEmailLogin() {
    const DataStatus status = co_await App::save->UserDataExists();
    if (status == DataStatus::Exists) {
        LoginSuccess();
    } else if (status == DataStatus::PartiallyExists) {
        ErrorCallback(
            "This account didn't finish registering. Please re-register with the same username and password.");
    } else {
        ErrorCallback(UnreachableText);
    }
}

Task<> LoginForm::SignInWithProvider(SignInWithProviderButton button, Task<ProviderResult> (*signIn)()) {
    LockButtons();
    button.StartLoading();
    const ProviderResult result = co_await signIn();
    // A result without a user ends the attempt here, with a general message when the provider gave
    // none.
    if (!result.user) co_return ErrorCallback(result.error.empty() ? "Sign in failed" : result.error);
    co_await CheckForExistingAccount();
}

// Differs from the e-mail route in its last branch: here partly existing data counts as no
// account, and the learner is told to create one.
Task<> LoginForm::CheckForExistingAccount() {
    const DataStatus status = co_await App::save->UserDataExists();
    if (status == DataStatus::Exists) {
        LoginSuccess();
    } else if (status == DataStatus::CannotConnect) {
        ErrorCallback(UnreachableText);
    } else {
        ErrorCallback("No account exists with this sign in method. Please create a new account.");
    }
}

// The buttons stay locked, since the form has nothing more to do once the event is sent.
void LoginForm::LoginSuccess() {
    Log::Info("User exists: {}", App::UserId());
    TitleEvents::FireLoginComplete();
}

// The common way back from a failed attempt, whichever route it took; the message appears under
// the password field.
void LoginForm::ErrorCallback(std::string_view message) {
    validator->passwordField->SetError(message);
    lockButtons = false;
    nextButton.Set("busy", false);
    signInWithAppleButton.StopLoading();
    signInWithGoogleButton.StopLoading();
    // The sign-in itself may have succeeded before the save data check failed, and would otherwise
    // stay in force while the form says it did not.
    App::auth->SignOut();
}

// ---- A forgotten password

void LoginForm::StartForgotPassword() {
    ShowResetView(true);
    forgotPasswordEmail->usernameField->field.Focus();
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void LoginForm::CloseForgotPassword() {
    ShowResetView(false);
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
}

Task<> LoginForm::CompleteForgotPassword() {
    const Ref<TextField> emailField = forgotPasswordEmail->usernameField;
    // Checked here because onSubmit is raised for any text, valid or not.
    if (!forgotPasswordEmail->UsernameValid()) co_return emailField->SetError(CredentialsValidator::InvalidEmailText);

    emailField->ClearError();
    // The confirmation is shown before the request is made and taken back only if the server
    // cannot be reached. A refused address keeps the confirmation, so the form does not give away
    // whether it is registered.
    ShowResetSent(true);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    if (co_await EmailAuthManager::SendPasswordReset(emailField->Value())) co_return;
    ShowResetSent(false);
    emailField->SetError(UnreachableText);
}

void LoginForm::ShowResetView(bool show) {
    signInParent.SetActive(!show);
    resetPasswordParent.SetActive(show);
    // Done on opening and on closing, so the view starts with the e-mail field even after an
    // earlier reset was sent.
    ShowResetSent(false);
    titleText.SetText(show ? "Forgot Password" : "Sign In");
}

void LoginForm::ShowResetSent(bool sent) {
    preResetContent.SetActive(!sent);
    postResetContent.SetActive(sent);
}

}  // namespace Tessal
