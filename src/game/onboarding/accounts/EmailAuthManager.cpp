/*
 * Wraps the cloud's sign-in, registration and reset calls and turns their exceptions into a few
 * results. Each task catches ConnectionError apart from other failures, so that a form can tell an
 * unreachable server from a refusal.
 */
#include "game/onboarding/accounts/EmailAuthManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/Auth.h"
#include "game/core/App.h"

namespace Tessal::EmailAuthManager {

Task<SignInResult> SignIntoAccount(std::string email, std::string password) {
    try {
        const AuthUser user = co_await App::auth->SignIn(email, password);
        Log::Info("User signed in successfully: {}", user.id);
        co_return SignInResult::SignedIn;
    } catch (const ConnectionError&) {
        co_return SignInResult::Unreachable;
    } catch (const std::exception& error) {
        Log::Info("Sign-in refused: {}", error.what());
        co_return SignInResult::Refused;
    }
}

Task<std::optional<AuthError>> RegisterAccount(std::string email, std::string password) {
    try {
        const AuthUser user = co_await App::auth->CreateUser(email, password);
        Log::Info("User created successfully: {}", user.id);
        co_return std::nullopt;
    } catch (const ConnectionError&) {
        // Its message may quote the server's address, and so say anything.
        co_return AuthError::NoServerConnection;
    } catch (const std::exception& error) {
        Log::Info("Registration refused: {}", error.what());
        // The only clue used is the word "email" in the message: a refusal that contains it, in
        // that case, becomes UserAlreadyExists, and one without it NoServerConnection.
        co_return Strings::Contains(error.what(), "email") ? AuthError::UserAlreadyExists
                                                           : AuthError::NoServerConnection;
    }
}

Task<bool> SendPasswordReset(std::string email) {
    try {
        co_await App::auth->SendPasswordResetEmail(email);
        Log::Info("Password reset email sent successfully.");
    } catch (const std::exception& error) {
        Log::Error("SendPasswordResetEmailAsync encountered an error: {}", error.what());
        // The cast gives null for everything but a ConnectionError. A refused address therefore
        // returns true, just like a mail that was sent, and only the log tells them apart.
        co_return dynamic_cast<const ConnectionError*>(&error) == nullptr;
    }
    co_return true;
}

}  // namespace Tessal::EmailAuthManager
