/*
 * Declares a component with two sets of widgets, one for signing in and one for resetting a
 * password, each set with its own parent and validator. The work that waits on an answer is
 * declared as coroutines, so the form can go on updating while one is suspended, and lockButtons
 * is the state it keeps between them.
 */
#pragma once

#include <string_view>

#include "engine/View.h"
#include "game/onboarding/accounts/SignInProviders.h"
#include "game/onboarding/accounts/SignInWithProviderButton.h"

namespace Tessal {

class CredentialsValidator;

/// Signs a returning player in, or sends a link that resets the password. It ends in TitleEvents::OnLoginComplete,
/// after which it stays locked, or in CommonEvents::OnFormCancel.
class LoginForm : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void GoBack();

    bool CanSubmit() const;
    void LockButtons();
    Task<> SubmitLogin();
    Task<> CompleteEmailLogin();
    // Takes the provider's call as a plain function pointer, so one handler can serve either
    // button: SignInWithGoogle and SignInWithApple both fit. The button is passed by value, so the
    // coroutine holds its own copy while suspended.
    Task<> SignInWithProvider(SignInWithProviderButton button, Task<ProviderResult> (*signIn)());
    Task<> CheckForExistingAccount();
    void LoginSuccess();
    void ErrorCallback(std::string_view message);

    void StartForgotPassword();
    Task<> CompleteForgotPassword();
    void CloseForgotPassword();
    void ShowResetView(bool show);
    void ShowResetSent(bool sent);

    CanvasGroup cg{this, "cg"};
    Text titleText{this, "titleText"};
    Button backButton{this, "backButton"};

    SceneObject signInParent{this, "signInParent"};
    Link<CredentialsValidator> validator{this, "validator"};
    Button nextButton{this, "nextButton"};
    Button forgotPasswordButton{this, "forgotPasswordButton"};
    SignInWithProviderButton signInWithAppleButton{this, "signInWithAppleButton"};
    SignInWithProviderButton signInWithGoogleButton{this, "signInWithGoogleButton"};

    SceneObject resetPasswordParent{this, "resetPasswordParent"};
    SceneObject preResetContent{this, "preResetContent"};
    SceneObject postResetContent{this, "postResetContent"};
    // Shares its scene name with preResetContent above, so renaming that object means changing
    // both fields.
    Link<CredentialsValidator> forgotPasswordEmail{this, "preResetContent"};
    Button sendResetButton{this, "sendResetButton"};
    Button closeResetButton{this, "closeResetButton"};

    bool lockButtons = false;
};

}  // namespace Tessal
