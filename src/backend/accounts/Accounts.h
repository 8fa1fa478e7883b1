#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Allowance.h"
#include "backend/accounts/PasswordChecks.h"
#include "base/DateTime.h"
#include "base/Json.h"

namespace Tessal {

class Storage;
class Transaction;

/// What one address, or everyone, may ask of the accounts.
struct AccountLimits {
    /// Accounts made from one address, which may be a school behind one router. Unbounded by default.
    Allowance signUps{};
    /// Failed sign-ins to one account from every device that has not signed in to it before, wherever they come
    /// from, before each further one waits: a second, then twice as long each time, up to 15 minutes.
    std::int64_t freeGuessesEverywhere = 20;
    /// Requests for reset mail from one address, and reset mails to one account, beside the minute that an account
    /// waits between two. Unbounded by default.
    Allowance resetRequests{};
    Allowance resetMails{};
};

/// Who the players are. Passwords and tokens are stored as hashes only. Safe on any thread.
///
/// A sign-in answers with {token, userId, createdAt, lastSignInAt}. The game takes any error with the word "email" in
/// it for a duplicate account, so no other message may contain that word.
///
/// An account keeps at most `MaxSessions` sessions, and a new one pushes out the oldest. A session ends once it has not
/// been used for `sessionIdleLimit`; its last use is stored at most once a day, so most requests write nothing for it.
/// Failed sign-ins are counted for each account and caller's address apart, so that a guesser slows only itself, and
/// for each account from all the devices that have never signed in to it, so that guessers on many addresses gain
/// nothing. A device that has signed in before proves it with the token of its last session there, which stays a
/// proof after that session has ended; it is slowed only by its own failures, counted for it wherever it is.
class Accounts {
public:
    static constexpr std::size_t MaxSessions = 20;
    static constexpr TimeSpan DefaultSessionIdleLimit = TimeSpan::FromDays(60);
    /// How long the link of a reset mail works.
    static constexpr TimeSpan ResetLifetime = TimeSpan::FromHours(1);

    explicit Accounts(Storage& storage, TimeSpan sessionIdleLimit = DefaultSessionIdleLimit, AccountLimits limits = {},
                      PasswordChecks::Limits passwordChecks = {})
        : storage(storage), sessionIdleLimit(sessionIdleLimit), limits(limits), passwordChecks(passwordChecks) {}

    /// Throws InvalidArgument for an address that no account can have.
    static void CheckAddress(std::string_view address);

    /// `caller` is the address that the request came from; throws ResourceExhausted once it has made its accounts.
    /// Creating an account and signing in hash the password, and are refused with ResourceExhausted while the server
    /// has as many password checks under way as it may.
    Json Create(std::string_view address, std::string_view password, std::string_view caller, DateTime now);
    /// `caller` is the address that the request came from, and `deviceToken` the last token that the device had for
    /// this account, if any.
    Json SignIn(std::string_view address, std::string_view password, std::string_view caller,
                std::string_view deviceToken, DateTime now);

    /// Signs in an identity that the caller has verified, making its account on first use.
    Json SignInAs(std::string_view provider, std::string_view subject, DateTime now);

    void SignOut(std::string_view token);

    /// The user whose session `token` opens; throws Unauthenticated.
    static std::string Authenticate(Transaction& transaction, std::string_view token);

    /// Ends the session of `token` if it has been idle too long, throwing Unauthenticated, or else records its use when
    /// the stored one is a day old. Called before the request is served, which then authenticates as usual.
    void KeepSessionAlive(std::string_view token, DateTime now);

    /// Throws ResourceExhausted once `caller`, the address that a request for reset mail came from, has asked for all
    /// that it may.
    void CountResetRequest(std::string_view caller, DateTime now);

    /// A one-time code that replaces any earlier one. Nothing for an unknown address, or one that has just had a code
    /// or has had all the codes that it may.
    std::optional<std::string> BeginReset(std::string_view address, DateTime now);

    bool IsResetCodeLive(std::string_view code, DateTime now);

    /// Sets the password and ends all of the account's sessions. Throws NotFound for a used or expired code.
    void CompleteReset(std::string_view code, std::string_view password, DateTime now);

private:
    class AttemptSlot;

    Storage& storage;
    TimeSpan sessionIdleLimit;
    AccountLimits limits;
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
