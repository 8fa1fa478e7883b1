/*
 * Creates a random token on first use and reads it back from the identity file at later sign-ins.
 */
#include "cloud/LocalSignInProvider.h"

#include "base/Files.h"
#include "protocol/Message.h"
#include "protocol/Secrets.h"

namespace Tessal {

Task<ProviderCredential> LocalSignInProvider::SignIn(std::string nonceHash) const {
    if (!Files::Exists(identityFile)) Files::Write(identityFile, Secrets::NewToken(), Files::Access::OwnerOnly);
    // For the hash "h1", ".h1" follows the stored token.
    const std::string nonceClaim = nonceHash.empty() ? "" : "." + nonceHash;
    co_return ProviderCredential{std::string(LocalProviderName), Files::Read(identityFile) + nonceClaim};
}

}  // namespace Tessal
