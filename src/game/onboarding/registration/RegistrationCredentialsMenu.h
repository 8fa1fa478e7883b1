/*
 * Declares a menu that offers account creation through Apple, Google or an email form, with
 * separate scene objects for the list of options and for the form. The provider buttons share one
 * coroutine that takes the sign-in as an argument, while the form has a validator and its own
 * submit path. Email failures are carried as an EmailAuthManager::AuthError, provider failures as
 * plain text.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/View.h"
#include "game/onboarding/accounts/EmailAuthManager.h"
#include "game/onboarding/accounts/SignInProviders.h"
#include "game/onboarding/accounts/SignInWithProviderButton.h"

namespace Tessal {

class CredentialsValidator;

/// The last step of registration: makes the account, or takes up one whose registration never finished, and raises
/// TitleEvents::OnRegistrationComplete.
class RegistrationCredentialsMenu : public Component {
public:
    void Initialize();

private:
    enum class AccountState { Unfinished, Registered, Unknown };

    static Task<AccountState> ReadAccountState();
    static std::string GetErrorMessage(EmailAuthManager::AuthError error);

    void OnCreate() override;
    void OnUpdate() override;
    void ShowRegistrationOptions(bool silent);
    void ShowEmailForm();
    void Close();
    void RegisterSuccessCallback();

    // The sign-in is a plain function pointer, so a static function or a lambda without captures
    // fits; a capturing lambda would not compile.
    Task<> SignInWithProvider(SignInWithProviderButton button, Task<ProviderResult> (*signIn)());
    void OAuthRegisterFail(std::string_view message);

    bool CanSubmit() const;
    Task<> SubmitEmailForm();
    // Both strings are taken by value, so the coroutine's frame owns them while it is suspended;
    // references could dangle once the caller has gone on.
    Task<> ResumeRegistration(std::string email, std::string password);
    void SetError(EmailAuthManager::AuthError error);

    CanvasGroup mainCg{this, "mainCg"};
    Button closeButton{this, "dialog.closeButton"};

    SceneObject optionsListObj{this, "optionsListObj"};
    Text descriptionText{this, "descriptionText"};
    Text oAuthErrorText{this, "oAuthErrorText"};
    SignInWithProviderButton signInWithApple{this, "signInWithApple"};
    SignInWithProviderButton signInWithGoogle{this, "signInWithGoogle"};
    Button emailButton{this, "emailButton"};

    SceneObject emailFormObj{this, "emailFormObj"};
    Link<CredentialsValidator> validator{this, "validator"};
    Button submitCredentialsButton{this, "submitCredentialsButton"};
    Button backToOptionsButton{this, "backToOptionsButton"};

    /// It stays set after a success, until the scene changes.
    bool validatingCredentials = false;
};

}  // namespace Tessal
