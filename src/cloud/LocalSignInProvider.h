#pragma once

#include <string>

#include "cloud/Auth.h"

namespace Tessal {

/// The sign-in provider behind the provider buttons. It stands for one identity per device, which only the embedded
/// backend accepts.
class LocalSignInProvider {
public:
    explicit LocalSignInProvider(std::string identityFile) : identityFile(std::move(identityFile)) {}

    /// The credential for `Auth::SignInWithCredential`. Fails when the identity cannot be stored on first use.
    /// With a `nonceHash`, the token is good only together with the nonce.
    Task<ProviderCredential> SignIn(std::string nonceHash = "") const;

private:
    std::string identityFile;
};

}  // namespace Tessal
