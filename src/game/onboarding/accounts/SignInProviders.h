#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Task.h"
#include "cloud/AuthUser.h"

namespace Tessal {

/// How a sign-in through a provider ended.
struct ProviderResult {
    /// Nothing when either the provider or the account service refused.
    std::optional<AuthUser> user;
    /// For the player, when it was the provider.
    std::string error;
};

/// The device's own provider stands behind both. Their tasks do not fail.
namespace GoogleAuthController {

Task<ProviderResult> SignInWithGoogle();

}  // namespace GoogleAuthController

namespace AppleSignInController {

/// The provider is given only the hash of a nonce, and the account service the nonce itself, so that a token which
/// someone intercepts is of no use.
Task<ProviderResult> SignInWithApple();

/// Throws unless `length` is positive.
std::string GenerateRandomString(int length);
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

}  // namespace AppleSignInController

}  // namespace Tessal
