#include "backend/accounts/Accounts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "backend/documents/DocumentLimits.h"
#include "backend/storage/Storage.h"
#include "base/Strings.h"
#include "base/Utf16.h"
#include "protocol/Secrets.h"
#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

constexpr int MinPasswordUnits = 8;
constexpr std::size_t MaxPasswordBytes = 1024;
constexpr std::size_t MaxAddressBytes = 254;
constexpr std::int64_t FreeAttempts = 5;
constexpr TimeSpan LongestLockout = TimeSpan::FromMinutes(15);
/// A record of failures that has not grown for this long is dropped at the account's next sign-in.
constexpr TimeSpan FailureMemory = TimeSpan::FromDays(1);
constexpr TimeSpan SessionUseInterval = TimeSpan::FromDays(1);
constexpr TimeSpan ResetInterval = TimeSpan::FromMinutes(1);

constexpr std::string_view Sessions = "sessions";
/// The tokens of the last sessions of the devices that have signed in to an account, as many as it keeps sessions.
constexpr std::string_view Devices = "devices";
constexpr std::string_view SignUps = "sign_ups";
constexpr std::string_view ResetRequests = "reset_requests";
constexpr std::string_view ResetCodes = "reset_codes";
constexpr std::string_view Failures = SignInFailures;
/// Addresses whose failures an account remembers. Past them the quietest is forgotten, so that guessers from many
/// addresses cannot make an account's records grow without end.
constexpr std::size_t MaxFailureRecords = 32;

std::string AccountPath(const std::string& userId) {
    return "accounts/" + userId;
}

std::string HashedPath(std::string_view collection, std::string_view secret) {
    return fmt::format("{}/{}", collection, Secrets::Digest(secret));
}

std::string IdentityPath(std::string_view provider, std::string_view subject) {
    return HashedPath("identities", fmt::format("{}:{}", provider, subject));
}

/// Refuses whatever could add a header or a recipient to a mail.
std::string AddressPath(std::string_view address) {
    const auto isForbidden = [](unsigned char c) {
        return c <= ' ' || c == 0x7f || std::string_view("<>(),;:\"\\").find(static_cast<char>(c)) != std::string::npos;
    };
    if (address.size() > MaxAddressBytes || std::ranges::count(address, '@') != 1 || address.starts_with('@') ||
        address.ends_with('@') || std::ranges::any_of(address, isForbidden)) {
        throw CloudError(StatusCode::InvalidArgument, "The address is not valid");
    }
    return IdentityPath("password", Strings::ToLower(address));
}

void CheckNewPassword(std::string_view password) {
    if (password.size() > MaxPasswordBytes || Utf16Length(password) < MinPasswordUnits) {
        throw CloudError(StatusCode::InvalidArgument, "A password needs at least 8 characters, and at most 1024 bytes");
    }
}

/// Checked in place of a missing account's hash, so that both refusals take as long.
const std::string& DecoyHash() {
    static const std::string hash = Secrets::HashPassword(Secrets::NewToken());
    return hash;
}

std::string UserIdAt(Transaction& transaction, const std::string& path) {
    return TextOr(transaction.GetOrEmpty(path), "userId");
}

std::string AddAccount(Transaction& transaction, const std::string& identityPath, Json account, DateTime now) {
    std::string userId = Secrets::NewId();
    account["createdAt"] = now.ToUnixMilliseconds();
    transaction.Put(AccountPath(userId), userId, account);
    transaction.Put(identityPath, userId, {{"userId", userId}});
    return userId;
}

/// What an older version counted for the whole account.
void ClearFailures(Json& account) {
    account.erase("attempts");
    account.erase("lockedUntil");
}

/// The failures of one account from one address.
std::string FailuresPath(const std::string& userId, std::string_view caller) {
    return HashedPath(Failures, fmt::format("{}\n{}", userId, caller));
}

/// The failures of one account from every device that has not signed in to it before. It is never among those
/// forgotten to make room, so that guessers cannot wipe it by coming from more addresses.
std::string EverywherePath(const std::string& userId) {
    return HashedPath(Failures, fmt::format("{}\n*", userId));
}

void RefuseIfLocked(const Json& failures, DateTime now) {
    if (now.ToUnixMilliseconds() < IntegerOr(failures, "lockedUntil")) {
        throw CloudError(StatusCode::ResourceExhausted, "Too many failed attempts; try again later");
    }
}

/// From the failure that uses the last free attempt on, the next attempt waits a second, then twice as long each
/// time, up to 15 minutes.
void CountFailure(Transaction& transaction, const std::string& userId, const std::string& path,
                  std::int64_t freeAttempts, DateTime now) {
    Json failures = transaction.GetOrEmpty(path);
    if (failures.empty()) {
        std::vector<StoredDocument> records = transaction.ListOwnedBy(userId, Failures);
        std::erase_if(records, [](const StoredDocument& record) { return record.fields.contains("everywhere"); });
        std::ranges::sort(records, {}, [](const StoredDocument& record) {
            return std::pair(IntegerOr(record.fields, "lastAt"), record.id);
        });
        for (std::size_t i = 0; i + MaxFailureRecords <= records.size(); ++i) {
            transaction.Delete(fmt::format("{}/{}", Failures, records[i].id));
        }
    }
    const std::int64_t count = IntegerOr(failures, "count") + 1;
    failures["count"] = count;
    failures["lastAt"] = now.ToUnixMilliseconds();
    if (path == EverywherePath(userId)) failures["everywhere"] = true;
    if (count >= freeAttempts) {
        const TimeSpan doubling = TimeSpan::FromSeconds(1 << std::min<std::int64_t>(count - freeAttempts, 20));
        failures["lockedUntil"] = (now + std::min(doubling, LongestLockout)).ToUnixMilliseconds();
    }
    transaction.Put(path, userId, failures);
}

/// After a sign-in from `path`: its failures go, and so do the records of other addresses that have gone quiet.
void ForgetFailures(Transaction& transaction, const std::string& userId, const std::string& path, DateTime now) {
    transaction.Delete(path);
    const std::int64_t quietSince = (now - FailureMemory).ToUnixMilliseconds();
    for (const StoredDocument& record : transaction.ListOwnedBy(userId, Failures)) {
        if (IntegerOr(record.fields, "lastAt") < quietSince) {
            transaction.Delete(fmt::format("{}/{}", Failures, record.id));
        }
    }
}

/// Leaves room for one more session: drops those idle too long, then the oldest. Sessions made before their times
/// were kept count as the oldest.
void MakeRoomForSession(Transaction& transaction, const std::string& userId, DateTime now, TimeSpan idleLimit) {
    std::vector<StoredDocument> sessions = transaction.ListOwnedBy(userId, Sessions);
    std::ranges::sort(sessions, {}, [](const StoredDocument& session) {
        return std::pair(IntegerOr(session.fields, "createdAt"), session.id);
    });
    const std::int64_t idleSince = (now - idleLimit).ToUnixMilliseconds();
    std::size_t numKept = sessions.size();
    for (const StoredDocument& session : sessions) {
        const bool isIdle = IntegerOr(session.fields, "usedAt", idleSince) < idleSince;
        if (isIdle || numKept >= Accounts::MaxSessions) {
            transaction.Delete(fmt::format("{}/{}", Sessions, session.id));
            --numKept;
        }
    }
}

/// Whether `token` is the last one that a device had for the account.
bool IsKnownDevice(Transaction& transaction, const std::string& userId, std::string_view token) {
    return !token.empty() && UserIdAt(transaction, HashedPath(Devices, token)) == userId;
}

/// Lets the device that holds `token` prove that it has signed in, in place of the proof that it had, if any. An
/// account keeps as many devices as sessions, and forgets the one that signed in longest ago.
void RememberDevice(Transaction& transaction, const std::string& userId, std::string_view token,
                    std::string_view formerToken, DateTime now) {
    if (IsKnownDevice(transaction, userId, formerToken)) transaction.Delete(HashedPath(Devices, formerToken));
    std::vector<StoredDocument> devices = transaction.ListOwnedBy(userId, Devices);
    std::ranges::sort(devices, {}, [](const StoredDocument& device) {
        return std::pair(IntegerOr(device.fields, "signedInAt"), device.id);
    });
    for (std::size_t i = 0; i + Accounts::MaxSessions <= devices.size(); ++i) {
        transaction.Delete(fmt::format("{}/{}", Devices, devices[i].id));
    }
    transaction.Put(HashedPath(Devices, token), userId, {{"userId", userId}, {"signedInAt", now.ToUnixMilliseconds()}});
}

Json OpenSession(Transaction& transaction, const std::string& userId, DateTime now, TimeSpan idleLimit) {
    Json account = transaction.GetOrEmpty(AccountPath(userId));
    account["lastSignInAt"] = now.ToUnixMilliseconds();
    ClearFailures(account);
    transaction.Put(AccountPath(userId), userId, account);

    MakeRoomForSession(transaction, userId, now, idleLimit);
    const std::string token = Secrets::NewToken();
    transaction.Put(
        HashedPath(Sessions, token), userId,
        {{"userId", userId}, {"createdAt", now.ToUnixMilliseconds()}, {"usedAt", now.ToUnixMilliseconds()}});
    return {{"token", token},
            {"userId", userId},
            {"createdAt", account["createdAt"]},
            {"lastSignInAt", account["lastSignInAt"]}};
}

/// Empty unless the code is live.
std::string UserIdOfResetCode(Transaction& transaction, std::string_view code, DateTime now) {
    const Json reset = transaction.GetOrEmpty(HashedPath(ResetCodes, code));
    return now.ToUnixMilliseconds() < IntegerOr(reset, "expiresAt") ? TextOr(reset, "userId") : "";
}

}  // namespace

/// Holds a place among the sign-ins of one record of failures whose password is being checked. As many may be checked
/// at once as there are free attempts left, and one at a time past them, so that guesses sent side by side are slowed
/// as much as guesses sent one after another. A correct sign-in waits for its turn, but is never refused for it.
/// A sign-in that needs two places takes the one of its address first, so that no two wait for each other.
class Accounts::AttemptSlot {
public:
    /// Throws ResourceExhausted while the record is locked.
    AttemptSlot(Accounts& accounts, std::string path, std::int64_t freeAttempts, DateTime now)
        : accounts(accounts), path(std::move(path)), freeAttempts(freeAttempts), lock(accounts.attemptsMutex) {
        Attempts& attempts = accounts.attempts[this->path];
        ++attempts.numWaiting;
        try {
            WaitForTurn(attempts, now);
        } catch (...) {
            if (!lock.owns_lock()) lock.lock();
            --attempts.numWaiting;
            ForgetIfUnused();
            throw;
        }
        --attempts.numWaiting;
        ++attempts.numChecking;
        lock.unlock();
    }
    AttemptSlot(const AttemptSlot&) = delete;
    AttemptSlot& operator=(const AttemptSlot&) = delete;

    ~AttemptSlot() {
        lock.lock();
        Attempts& attempts = accounts.attempts[path];
        --attempts.numChecking;
        ++attempts.numEnded;
        ForgetIfUnused();
        lock.unlock();
        accounts.attemptEnded.notify_all();
    }

private:
    void WaitForTurn(Attempts& attempts, DateTime now) {
        for (;;) {
            const std::uint64_t numEnded = attempts.numEnded;
            lock.unlock();
            Json failures;
            accounts.storage.Read([&](Transaction& transaction) { failures = transaction.GetOrEmpty(path); });
            lock.lock();
            // A check that ended meanwhile may have stored its failure after the record was read.
            if (attempts.numEnded != numEnded) continue;
            RefuseIfLocked(failures, now);
            if (attempts.numChecking < std::max<std::int64_t>(freeAttempts - IntegerOr(failures, "count"), 1)) return;
            accounts.attemptEnded.wait(lock);
        }
    }

    void ForgetIfUnused() {
        const auto found = accounts.attempts.find(path);
        if (found->second.numChecking == 0 && found->second.numWaiting == 0) accounts.attempts.erase(found);
    }

    Accounts& accounts;
    std::string path;
    std::int64_t freeAttempts;
    std::unique_lock<std::mutex> lock;
};

void Accounts::CheckAddress(std::string_view address) {
    AddressPath(address);
}

Json Accounts::Create(std::string_view address, std::string_view password, std::string_view caller, DateTime now) {
    const std::string identityPath = AddressPath(address);
    CheckNewPassword(password);
    const auto tooMany = [] {
        return CloudError(StatusCode::ResourceExhausted,
                          "Too many accounts have been made from this network; try again later");
    };
    // Refused before the password is hashed, so that an address past its bound costs no more than a refusal.
    const std::string signUpsPath = HashedPath(SignUps, AddressBlock(caller));
    if (!caller.empty() && limits.signUps.IsBounded()) {
        std::int64_t left = 0;
        storage.Read([&](Transaction& transaction) { left = limits.signUps.Left(transaction, signUpsPath, now); });
        if (left == 0) throw tooMany();
    }
    PasswordChecks::Place place = passwordChecks.Admit(caller);
    const Json account{{"address", address}, {"passwordHash", place.Hash(password)}};
    Json session;
    storage.Write([&](Transaction& transaction) {
        if (transaction.Get(identityPath)) {
            throw CloudError(StatusCode::AlreadyExists, "An account with this email already exists");
        }
        if (!caller.empty() && limits.signUps.Take(transaction, signUpsPath, "", 1, now) == 0) throw tooMany();
        const std::string userId = AddAccount(transaction, identityPath, account, now);
        session = OpenSession(transaction, userId, now, sessionIdleLimit);
        RememberDevice(transaction, userId, session["token"].get_ref<const std::string&>(), "", now);
    });
    return session;
}

Json Accounts::SignIn(std::string_view address, std::string_view password, std::string_view caller,
                      std::string_view deviceToken, DateTime now) {
    const auto refusal = [] { return CloudError(StatusCode::Unauthenticated, "Wrong address or password"); };
    const std::string identityPath = AddressPath(address);
    PasswordChecks::Place place = passwordChecks.Admit(caller);
    std::string userId;
    std::string hash;
    bool isKnownDevice = false;
    storage.Read([&](Transaction& transaction) {
        userId = UserIdAt(transaction, identityPath);
        if (userId.empty()) return;
        hash = TextOr(transaction.GetOrEmpty(AccountPath(userId)), "passwordHash");
        isKnownDevice = IsKnownDevice(transaction, userId, deviceToken);
    });
    if (userId.empty()) {
        place.Verify(DecoyHash(), password);
        throw refusal();
    }

    // A known device counts its own failures, wherever it is, so that guessers behind its address do not slow it.
    const std::string failuresPath =
        isKnownDevice ? FailuresPath(userId, fmt::format("device {}", deviceToken)) : FailuresPath(userId, caller);
    const std::string everywherePath = EverywherePath(userId);
    const AttemptSlot slot(*this, failuresPath, FreeAttempts, now);
    std::optional<AttemptSlot> everywhere;
    if (!isKnownDevice) everywhere.emplace(*this, everywherePath, limits.freeGuessesEverywhere, now);
    if (!place.Verify(hash, password)) {
        storage.Write([&](Transaction& transaction) {
            CountFailure(transaction, userId, failuresPath, FreeAttempts, now);
            if (!isKnownDevice) CountFailure(transaction, userId, everywherePath, limits.freeGuessesEverywhere, now);
        });
        throw refusal();
    }
    Json session;
    storage.Write([&](Transaction& transaction) {
        // The account may have been reset or deleted since its hash was read.
        if (TextOr(transaction.GetOrEmpty(AccountPath(userId)), "passwordHash") != hash) throw refusal();
        ForgetFailures(transaction, userId, failuresPath, now);
        session = OpenSession(transaction, userId, now, sessionIdleLimit);
        RememberDevice(transaction, userId, session["token"].get_ref<const std::string&>(), deviceToken, now);
    });
    return session;
}

Json Accounts::SignInAs(std::string_view provider, std::string_view subject, DateTime now) {
    const std::string identityPath = IdentityPath(provider, subject);
    Json session;
    storage.Write([&](Transaction& transaction) {
        std::string userId = UserIdAt(transaction, identityPath);
        if (userId.empty()) userId = AddAccount(transaction, identityPath, {{"provider", provider}}, now);
        session = OpenSession(transaction, userId, now, sessionIdleLimit);
    });
    return session;
}

void Accounts::SignOut(std::string_view token) {
    storage.Write([&](Transaction& transaction) { transaction.Delete(HashedPath(Sessions, token)); });
}

std::string Accounts::Authenticate(Transaction& transaction, std::string_view token) {
    std::string userId = UserIdAt(transaction, HashedPath(Sessions, token));
    if (userId.empty()) throw CloudError(StatusCode::Unauthenticated, "Nobody is signed in");
    return userId;
}

void Accounts::KeepSessionAlive(std::string_view token, DateTime now) {
    if (token.empty()) return;
    const std::string path = HashedPath(Sessions, token);
    std::optional<Json> session;
    storage.Read([&](Transaction& transaction) { session = transaction.Get(path); });
    if (!session) return;

    // A session from before its use was kept counts as used now.
    const std::int64_t usedAt = IntegerOr(*session, "usedAt", 0);
    if (usedAt != 0 && usedAt < (now - sessionIdleLimit).ToUnixMilliseconds()) {
        storage.Write([&](Transaction& transaction) { transaction.Delete(path); });
        throw CloudError(StatusCode::Unauthenticated, "The session has ended after a long time unused; sign in again");
    }
    if (usedAt != 0 && usedAt >= (now - SessionUseInterval).ToUnixMilliseconds()) return;
    storage.Write([&](Transaction& transaction) {
        std::optional<Json> current = transaction.Get(path);
        if (!current) return;
        (*current)["usedAt"] = now.ToUnixMilliseconds();
        transaction.Put(path, TextOr(*current, "userId"), *current);
    });
}

void Accounts::CountResetRequest(std::string_view caller, DateTime now) {
    if (caller.empty() || !limits.resetRequests.IsBounded()) return;
    bool isAllowed = false;
    storage.Write([&](Transaction& transaction) {
        isAllowed =
            limits.resetRequests.Take(transaction, HashedPath(ResetRequests, AddressBlock(caller)), "", 1, now) == 1;
    });
    if (!isAllowed) {
        throw CloudError(StatusCode::ResourceExhausted,
                         "Too many password resets have been asked for from this network; try again later");
    }
}

std::optional<std::string> Accounts::BeginReset(std::string_view address, DateTime now) {
    const std::string identityPath = AddressPath(address);
    // Made whether or not the address is known, so that both take as long.
    const std::string newCode = Secrets::NewToken();
    std::optional<std::string> code;
    storage.Write([&](Transaction& transaction) {
        code.reset();
        const std::string userId = UserIdAt(transaction, identityPath);
        if (userId.empty()) return;
        Json account = transaction.GetOrEmpty(AccountPath(userId));
        if (now.ToUnixMilliseconds() < IntegerOr(account, "nextResetAt")) return;
        if (limits.resetMails.Take(transaction, AccountPath(userId) + "/allowances/reset_mail", userId, 1, now) == 0) {
            return;
        }
        account["nextResetAt"] = (now + ResetInterval).ToUnixMilliseconds();
        transaction.Put(AccountPath(userId), userId, account);

        code = newCode;
        transaction.DeleteOwnedBy(userId, ResetCodes);
        transaction.Put(HashedPath(ResetCodes, *code), userId,
                        {{"userId", userId}, {"expiresAt", (now + ResetLifetime).ToUnixMilliseconds()}});
    });
    return code;
}

bool Accounts::IsResetCodeLive(std::string_view code, DateTime now) {
    bool live = false;
    storage.Read([&](Transaction& transaction) { live = !UserIdOfResetCode(transaction, code, now).empty(); });
    return live;
}

void Accounts::CompleteReset(std::string_view code, std::string_view password, DateTime now) {
    CheckNewPassword(password);
    PasswordChecks::Place place = passwordChecks.Admit("");
    const std::string hash = place.Hash(password);
    storage.Write([&](Transaction& transaction) {
        const std::string userId = UserIdOfResetCode(transaction, code, now);
        if (userId.empty()) throw CloudError(StatusCode::NotFound, "This link has been used or has expired");
        Json account = transaction.GetOrEmpty(AccountPath(userId));
        account["passwordHash"] = hash;
        ClearFailures(account);
        transaction.Put(AccountPath(userId), userId, account);
        transaction.DeleteOwnedBy(userId, ResetCodes);
        transaction.DeleteOwnedBy(userId, Sessions);
        transaction.DeleteOwnedBy(userId, Failures);
        // Whoever knew the old password may have signed in with it.
        transaction.DeleteOwnedBy(userId, Devices);
    });
}

}  // namespace Tessal
