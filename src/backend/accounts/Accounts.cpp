#include "backend/accounts/Accounts.h"

#include <algorithm>

#include <fmt/format.h>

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
constexpr TimeSpan ResetLifetime = TimeSpan::FromHours(1);
constexpr TimeSpan ResetInterval = TimeSpan::FromMinutes(1);

constexpr std::string_view Sessions = "sessions";
constexpr std::string_view ResetCodes = "reset_codes";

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

std::string HashNewPassword(std::string_view password) {
    if (password.size() > MaxPasswordBytes || Utf16Length(password) < MinPasswordUnits) {
        throw CloudError(StatusCode::InvalidArgument, "A password needs at least 8 characters, and at most 1024 bytes");
    }
    return Secrets::HashPassword(password);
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

void ClearFailures(Json& account) {
    account.erase("attempts");
    account.erase("lockedUntil");
}

/// Counts an attempt before its password is checked, so that guesses made side by side are slowed too.
void CountAttempt(Json& account, DateTime now) {
    if (now.ToUnixMilliseconds() < IntegerOr(account, "lockedUntil")) {
        throw CloudError(StatusCode::ResourceExhausted, "Too many failed attempts; try again later");
    }
    const std::int64_t attempts = IntegerOr(account, "attempts") + 1;
    account["attempts"] = attempts;
    if (attempts >= FreeAttempts) {
        const TimeSpan doubling = TimeSpan::FromSeconds(1 << std::min<std::int64_t>(attempts - FreeAttempts, 20));
        account["lockedUntil"] = (now + std::min(doubling, LongestLockout)).ToUnixMilliseconds();
    }
}

Json OpenSession(Transaction& transaction, const std::string& userId, DateTime now) {
    Json account = transaction.GetOrEmpty(AccountPath(userId));
    account["lastSignInAt"] = now.ToUnixMilliseconds();
    ClearFailures(account);
    transaction.Put(AccountPath(userId), userId, account);

    const std::string token = Secrets::NewToken();
    transaction.Put(HashedPath(Sessions, token), userId, {{"userId", userId}});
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

Json Accounts::Create(std::string_view address, std::string_view password, DateTime now) {
    const std::string identityPath = AddressPath(address);
    const Json account{{"address", address}, {"passwordHash", HashNewPassword(password)}};
    Json session;
    storage.Write([&](Transaction& transaction) {
        if (transaction.Get(identityPath)) {
            throw CloudError(StatusCode::AlreadyExists, "An account with this email already exists");
        }
        session = OpenSession(transaction, AddAccount(transaction, identityPath, account, now), now);
    });
    return session;
}

Json Accounts::SignIn(std::string_view address, std::string_view password, DateTime now) {
    const auto refusal = [] { return CloudError(StatusCode::Unauthenticated, "Wrong address or password"); };
    const std::string identityPath = AddressPath(address);
    std::string userId;
    std::string hash;
    storage.Write([&](Transaction& transaction) {
        userId = UserIdAt(transaction, identityPath);
        if (userId.empty()) return;
        Json account = transaction.GetOrEmpty(AccountPath(userId));
        CountAttempt(account, now);
        transaction.Put(AccountPath(userId), userId, account);
        hash = TextOr(account, "passwordHash");
    });
    if (!Secrets::VerifyPassword(userId.empty() ? DecoyHash() : hash, password) || userId.empty()) throw refusal();

    Json session;
    storage.Write([&](Transaction& transaction) {
        // The account may have been reset or deleted while the password was being checked.
        if (TextOr(transaction.GetOrEmpty(AccountPath(userId)), "passwordHash") != hash) throw refusal();
        session = OpenSession(transaction, userId, now);
    });
    return session;
}

Json Accounts::SignInAs(std::string_view provider, std::string_view subject, DateTime now) {
    const std::string identityPath = IdentityPath(provider, subject);
    Json session;
    storage.Write([&](Transaction& transaction) {
        std::string userId = UserIdAt(transaction, identityPath);
        if (userId.empty()) userId = AddAccount(transaction, identityPath, {{"provider", provider}}, now);
        session = OpenSession(transaction, userId, now);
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

std::optional<std::string> Accounts::BeginReset(std::string_view address, DateTime now) {
    const std::string identityPath = AddressPath(address);
    std::optional<std::string> code;
    storage.Write([&](Transaction& transaction) {
        code.reset();
        const std::string userId = UserIdAt(transaction, identityPath);
        if (userId.empty()) return;
        Json account = transaction.GetOrEmpty(AccountPath(userId));
        if (now.ToUnixMilliseconds() < IntegerOr(account, "nextResetAt")) return;
        account["nextResetAt"] = (now + ResetInterval).ToUnixMilliseconds();
        transaction.Put(AccountPath(userId), userId, account);

        code = Secrets::NewToken();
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
    const std::string hash = HashNewPassword(password);
    storage.Write([&](Transaction& transaction) {
        const std::string userId = UserIdOfResetCode(transaction, code, now);
        if (userId.empty()) throw CloudError(StatusCode::NotFound, "This link has been used or has expired");
        Json account = transaction.GetOrEmpty(AccountPath(userId));
        account["passwordHash"] = hash;
        ClearFailures(account);
        transaction.Put(AccountPath(userId), userId, account);
        transaction.DeleteOwnedBy(userId, ResetCodes);
        transaction.DeleteOwnedBy(userId, Sessions);
    });
}

}  // namespace Tessal
