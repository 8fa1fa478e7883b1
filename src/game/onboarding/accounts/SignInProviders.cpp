/*
 * Signs a player in through a provider in two stages: the provider yields a credential, then
 * SignInWithCredential trades it with the account service for a user. The two public coroutines
 * differ in the nonce, which only the Apple path creates and hashes.
 */
#include "game/onboarding/accounts/SignInProviders.h"

#include <stdexcept>

#include "base/Log.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"
#include "protocol/Secrets.h"

namespace Tessal {

namespace {

// Must stay positive: GenerateRandomString throws otherwise, and it is called before the try
// block, so the exception would leave through the task.
constexpr int NonceLength = 32;
constexpr std::string_view NonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

Task<ProviderResult> SignInWithCredential(ProviderCredential credential) {
    try {
        const AuthUser user = co_await App::auth->SignInWithCredential(credential);
        Log::Info("USER META DATA | id: {}, creation: {}, last sign in: {}", user.id, user.creationTime,
                  user.lastSignInTime);
        co_return ProviderResult{.user = user, .error = {}};
    } catch (const CloudError& error) {
        Log::Info("The provider's credential was not accepted: {}", error.what());
        // Both members stay empty, which tells the caller that the account service refused rather
        // than the provider. An exception of another type passes to the caller's own catch, which
        // returns a message instead.
        co_return ProviderResult{};
    }
}

}  // namespace

Task<ProviderResult> GoogleAuthController::SignInWithGoogle() {
    try {
        co_return co_await SignInWithCredential(co_await App::cloud->signInProvider.SignIn());
    } catch (const std::exception& error) {
        Log::Error("Google auth failed: {}", error.what());
        co_return ProviderResult{.user = {}, .error = "Sign in failed"};
    }
}

Task<ProviderResult> AppleSignInController::SignInWithApple() {
    const std::string rawNonce = GenerateRandomString(NonceLength);
    try {
        ProviderCredential credential =
            co_await App::cloud->signInProvider.SignIn(GenerateSHA256NonceFromRawNonce(rawNonce));
        // The provider has seen only the hash, so the raw value is added to the credential before
        // it goes to the account service.
        credential.rawNonce = rawNonce;
        co_return co_await SignInWithCredential(credential);
    } catch (const std::exception& error) {
        Log::Error("Something went wrong in PerformLogin: {}", error.what());
        co_return ProviderResult{.user = {}, .error = "Login failed"};
    }
}

std::string AppleSignInController::GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    return Secrets::RandomText(static_cast<std::size_t>(length), NonceAlphabet);
}

std::string AppleSignInController::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Secrets::Sha256(rawNonce);
}

}  // namespace Tessal
