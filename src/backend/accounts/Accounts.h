#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/accounts/PasswordChecks.h"
#include "base/DateTime.h"
#include "base/Json.h"

namespace Tessal {

class Storage;
class Transaction;

/// Who the players are. Passwords and tokens are stored as hashes only. Safe on any thread.
///
/// A sign-in answers with {token, userId, createdAt, lastSignInAt}. The game takes any error with the word "email" in
/// it for a duplicate account, so no other message may contain that word.
///
/// An account keeps at most `MaxSessions` sessions, and a new one pushes out the oldest. A session ends once it has not
/// been used for `sessionIdleLimit`; its last use is stored at most once a day, so most requests write nothing for it.
/// Failed sign-ins are counted for each account and caller's address apart, so that a guesser slows only itself.
class Accounts {
public:
    static constexpr std::size_t MaxSessions = 20;
    static constexpr TimeSpan DefaultSessionIdleLimit = TimeSpan::FromDays(60);

    explicit Accounts(Storage& storage, TimeSpan sessionIdleLimit = DefaultSessionIdleLimit,
                      PasswordChecks::Limits passwordChecks = {})
        : storage(storage), sessionIdleLimit(sessionIdleLimit), passwordChecks(passwordChecks) {}

    /// Throws InvalidArgument for an address that no account can have.
    static void CheckAddress(std::string_view address);

    /// `caller` is the address that the request came from. Creating an account and signing in hash the password, and
    /// are refused with ResourceExhausted while the server has as many password checks under way as it may.
    Json Create(std::string_view address, std::string_view password, std::string_view caller, DateTime now);
    /// `caller` is the address that the request came from.
    Json SignIn(std::string_view address, std::string_view password, std::string_view caller, DateTime now);

    /// Signs in an identity that the caller has verified, making its account on first use.
    Json SignInAs(std::string_view provider, std::string_view subject, DateTime now);

    void SignOut(std::string_view token);

    /// The user whose session `token` opens; throws Unauthenticated.
    static std::string Authenticate(Transaction& transaction, std::string_view token);

    /// Ends the session of `token` if it has been idle too long, throwing Unauthenticated, or else records its use when
    /// the stored one is a day old. Called before the request is served, which then authenticates as usual.
    void KeepSessionAlive(std::string_view token, DateTime now);

    /// A one-time code that replaces any earlier one. Nothing for an unknown address, or one that has just had a code.
    std::optional<std::string> BeginReset(std::string_view address, DateTime now);

    bool IsResetCodeLive(std::string_view code, DateTime now);

    /// Sets the password and ends all of the account's sessions. Throws NotFound for a used or expired code.
    void CompleteReset(std::string_view code, std::string_view password, DateTime now);

private:
    class AttemptSlot;

    Storage& storage;
    TimeSpan sessionIdleLimit;
    PasswordChecks passwordChecks;

    /// The sign-ins of one record of failures that are checking their password, and those waiting to.
    struct Attempts {
        int numChecking = 0;
        int numWaiting = 0;
        /// Counts the checks that have ended, and stored their outcome.
        std::uint64_t numEnded = 0;
    };
    std::mutex attemptsMutex;
    std::condition_variable attemptEnded;
    std::map<std::string, Attempts, std::less<>> attempts;
};

}  // namespace Tessal
