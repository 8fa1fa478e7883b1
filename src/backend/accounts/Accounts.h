#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Json.h"

namespace Tessal {

class Storage;
class Transaction;

/// Who the players are. Passwords and tokens are stored as hashes only. Safe on any thread.
///
/// A sign-in answers with {token, userId, createdAt, lastSignInAt}. The game takes any error with the word "email" in
/// it for a duplicate account, so no other message may contain that word.
class Accounts {
public:
    explicit Accounts(Storage& storage) : storage(storage) {}

    Json Create(std::string_view address, std::string_view password, DateTime now);
    Json SignIn(std::string_view address, std::string_view password, DateTime now);

    /// Signs in an identity that the caller has verified, making its account on first use.
    Json SignInAs(std::string_view provider, std::string_view subject, DateTime now);

    void SignOut(std::string_view token);

    /// The user whose session `token` opens; throws Unauthenticated.
    static std::string Authenticate(Transaction& transaction, std::string_view token);

    /// A one-time code that replaces any earlier one. Nothing for an unknown address, or one that has just had a code.
    std::optional<std::string> BeginReset(std::string_view address, DateTime now);

    bool IsResetCodeLive(std::string_view code, DateTime now);

    /// Sets the password and ends all of the account's sessions. Throws NotFound for a used or expired code.
    void CompleteReset(std::string_view code, std::string_view password, DateTime now);

private:
    Storage& storage;
};

}  // namespace Tessal
