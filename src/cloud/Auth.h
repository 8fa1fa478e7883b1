#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Task.h"
#include "cloud/AuthUser.h"
#include "protocol/Status.h"

namespace Tessal {

class CloudConnection;
class Outbox;

/// A sign-in provider's proof of who the player is.
struct ProviderCredential {
    std::string provider;
    std::string identityToken;
    /// For a token that was asked for with a nonce's hash: the nonce.
    std::string rawNonce = {};
};

/// Accounts. A sign-in outlasts a restart. Main thread only.
///
/// Tasks fail with a `ConnectionError` when the server cannot be reached, and with another `CloudError` when it
/// refuses. Only the refusal of a duplicate account has the word "email" in its message.
class Auth {
public:
    Auth(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox);

    std::optional<AuthUser> CurrentUser() const;

    /// Also signs the new account in.
    Task<AuthUser> CreateUser(const std::string& email, const std::string& password) const;

    Task<AuthUser> SignIn(const std::string& email, const std::string& password) const;

    /// Makes the account on first use.
    Task<AuthUser> SignInWithCredential(const ProviderCredential& credential) const;

    /// Takes effect at once, and does nothing when nobody is signed in. The account's pending writes are still sent,
    /// or else wait for its next sign-in.
    void SignOut() const;

    /// Succeeds for an unknown address too.
    Task<> SendPasswordResetEmail(std::string email) const;

private:
    std::shared_ptr<CloudConnection> connection;
    std::shared_ptr<Outbox> outbox;
};

}  // namespace Tessal
