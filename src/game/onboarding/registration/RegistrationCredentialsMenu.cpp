/*
 * Creates or resumes an account, with a provider or with an e-mail address and password, and
 * raises the registration event when either succeeds. An account that exists already is not
 * refused at once: ReadAccountState checks whether its registration was ever finished, and an
 * unfinished one may continue. While a request runs, validatingCredentials locks the menu. The
 * failure paths release it and success leaves it set, so nothing can be submitted twice while
 * registration completes.
 */
#include "game/onboarding/registration/RegistrationCredentialsMenu.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "cloud/Auth.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/onboarding/accounts/CredentialsValidator.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

using EmailAuthManager::AuthError;

constexpr float FadeSeconds = 0.25f;
/// A provider does not say whether it has just made the account, so one as young as this counts as new.
constexpr std::int64_t NewAccountMilliseconds = 5 * 60 * 1000;

}  // namespace

TESSAL_COMPONENT(RegistrationCredentialsMenu);

void RegistrationCredentialsMenu::OnCreate() {
    using Self = RegistrationCredentialsMenu;
    closeButton.OnTap(this, &Self::Close);
    signInWithGoogle.OnTap(this, &Self::SignInWithProvider, signInWithGoogle, &GoogleAuthController::SignInWithGoogle);
    signInWithApple.OnTap(this, &Self::SignInWithProvider, signInWithApple, &AppleSignInController::SignInWithApple);
    emailButton.OnTap(this, &Self::ShowEmailForm);
    submitCredentialsButton.OnTap(this, &Self::SubmitEmailForm);
    // Submitting from the fields takes the same path as the button but is not stopped by the
    // button's disabled state, which is why SubmitEmailForm checks CanSubmit itself.
    Subscribe(validator->onSubmit, &Self::SubmitEmailForm);
    backToOptionsButton.OnTap(this, &Self::ShowRegistrationOptions, false);
}

void RegistrationCredentialsMenu::Initialize() {
    ShowRegistrationOptions(true);
    signInWithApple.SetActive(false);
    descriptionText.SetText("We recommend using Google for one-click access");
    mainCg.SetAlpha(0);
    mainCg.FadeTo(1, FadeSeconds);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void RegistrationCredentialsMenu::OnUpdate() {
    // Worked out again on each update, so the handlers only need to change validatingCredentials.
    // The provider buttons are not covered here: SignInWithProvider and OAuthRegisterFail switch
    // those.
    submitCredentialsButton.SetInteractable(CanSubmit());
    submitCredentialsButton.Set("busy", validatingCredentials);
    for (const Button& button : {backToOptionsButton, emailButton, closeButton}) {
        button.SetInteractable(!validatingCredentials);
    }
}

void RegistrationCredentialsMenu::ShowRegistrationOptions(bool silent) {
    if (!silent) AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    optionsListObj.SetActive(true);
    emailFormObj.SetActive(false);
}

void RegistrationCredentialsMenu::ShowEmailForm() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    optionsListObj.SetActive(false);
    emailFormObj.SetActive(true);
    validator->usernameField->field.Focus();
}

void RegistrationCredentialsMenu::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    // Blocks further taps during the fade, since the menu still exists until the fade ends.
    mainCg.SetInteractable(false);
    // Stops an opening fade that is still running, which would otherwise pull the alpha the other
    // way.
    mainCg.KillTweens();
    mainCg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { Destroy(); });
}

void RegistrationCredentialsMenu::RegisterSuccessCallback() {
    Log::Info("Register success");
    TitleEvents::FireRegistrationComplete();
}

// Separates a failed read from an unfinished account. If a lost connection counted as Unfinished,
// a registered player could be sent through registration again.
Task<RegistrationCredentialsMenu::AccountState> RegistrationCredentialsMenu::ReadAccountState() {
    try {
        const bool hasValidData = UserSaveData::HasValidData(co_await UserSaveData::GetUserDoc(App::UserId()));
        Log::Info("SignIn: hasValidData {}", hasValidData);
        co_return hasValidData ? AccountState::Registered : AccountState::Unfinished;
    } catch (const CloudError& error) {
        Log::Warning("Could not read whether the account is registered: {}", error.what());
        co_return AccountState::Unknown;
    }
}

std::string RegistrationCredentialsMenu::GetErrorMessage(AuthError error) {
    switch (error) {
        case AuthError::NoServerConnection:
            return "Could not connect to our servers. Please make sure you are connected to the internet. If this "
                   "persists, contact " +
                   App::remoteConfig->GetString("support_contact");
        case AuthError::UserAlreadyExists: return "A user with that email already exists";
    }
    // Reached for any error that the switch does not name.
    return "An unknown error occurred, please wait a while and try again";
}

// ---- With a provider

Task<> RegistrationCredentialsMenu::SignInWithProvider(SignInWithProviderButton button,
                                                       Task<ProviderResult> (*signIn)()) {
    // Both buttons are disabled, but only the one that was tapped shows that it is busy.
    signInWithApple.SetInteractable(false);
    signInWithGoogle.SetInteractable(false);
    button.StartLoading();
    oAuthErrorText.SetActive(false);
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    validatingCredentials = true;

    const auto [user, providerError] = co_await signIn();
    if (!user) {
        // What went wrong goes to the log only; the buttons come back for another try.
        if (providerError.empty()) Log::Error("Login failed, please try again later");
        co_return OAuthRegisterFail("");
    }
    // The gap between creation and the last sign-in tells new accounts from old. A gap of 2,000 ms
    // counts as new, and so does exactly 300,000 ms; one of 600,000 ms goes on to
    // ReadAccountState.
    if (user->lastSignInTime - user->creationTime <= NewAccountMilliseconds) co_return RegisterSuccessCallback();

    Log::Info("SignIn: Trying to register with existing user: {} creation timestamp: {}, last sign in: {}", user->id,
              user->creationTime, user->lastSignInTime);
    switch (co_await ReadAccountState()) {
        // The account was made earlier but its registration was never completed, so it continues
        // as if new.
        case AccountState::Unfinished: co_return RegisterSuccessCallback();
        case AccountState::Registered:
            co_return OAuthRegisterFail(
                "An account already exists with this sign-in account, please login with it instead.");
        case AccountState::Unknown:
            // The provider sign-in has already succeeded, so it is undone before the player is
            // asked to try again.
            App::auth->SignOut();
            co_return OAuthRegisterFail(GetErrorMessage(AuthError::NoServerConnection));
    }
}

void RegistrationCredentialsMenu::OAuthRegisterFail(std::string_view message) {
    // Stopping also makes a button interactable, so calling it on both undoes the disabling in
    // SignInWithProvider, even for the one that was not loading.
    signInWithApple.StopLoading();
    signInWithGoogle.StopLoading();
    validatingCredentials = false;
    oAuthErrorText.SetText(message);
    // An empty message hides the line, which is how a provider's refusal stays out of sight.
    oAuthErrorText.SetActive(!message.empty());
}

// ---- With an e-mail address

bool RegistrationCredentialsMenu::CanSubmit() const {
    return !validatingCredentials && validator->UsernameValid() && validator->PasswordValid();
}

Task<> RegistrationCredentialsMenu::SubmitEmailForm() {
    if (!CanSubmit()) co_return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    validatingCredentials = true;
    validator->usernameField->ClearError();

    // Copied before the first wait, so a resumed registration uses the same values that were
    // submitted.
    const std::string email = validator->usernameField->Value();
    const std::string password = validator->passwordField->Value();
    const std::optional<AuthError> error = co_await EmailAuthManager::RegisterAccount(email, password);
    if (!error) {
        RegisterSuccessCallback();
    } else if (error == AuthError::UserAlreadyExists) {
        // The address may belong to a registration that was abandoned halfway. Signing in with the
        // same password shows whether this player owns it.
        co_await ResumeRegistration(email, password);
    } else {
        SetError(*error);
    }
}

// Takes its strings by value, so the coroutine owns them for as long as it is suspended.
Task<> RegistrationCredentialsMenu::ResumeRegistration(std::string email, std::string password) {
    using enum EmailAuthManager::SignInResult;
    switch (co_await EmailAuthManager::SignIntoAccount(email, password)) {
        // The password does not fit the account, so to this player the address is simply taken.
        case Refused: co_return SetError(AuthError::UserAlreadyExists);
        case Unreachable: co_return SetError(AuthError::NoServerConnection);
        case SignedIn: break;
    }

    const AccountState state = co_await ReadAccountState();
    if (state == AccountState::Unfinished) co_return RegisterSuccessCallback();
    // The sign-in above succeeded, so both remaining states must end it before they report an
    // error.
    App::auth->SignOut();
    SetError(state == AccountState::Registered ? AuthError::UserAlreadyExists : AuthError::NoServerConnection);
}

void RegistrationCredentialsMenu::SetError(AuthError error) {
    validator->usernameField->SetError(GetErrorMessage(error));
    // Unlocks the form. Each failing path of the e-mail form has to end here, or its buttons would
    // stay disabled.
    validatingCredentials = false;
}

}  // namespace Tessal
