#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "backend/accounts/Accounts.h"
#include "backend/accounts/Mailer.h"
#include "backend/accounts/PasswordChecks.h"
#include "backend/documents/DocumentLimits.h"
#include "protocol/Message.h"
#include "protocol/StorageKey.h"

namespace Tessal {

class Storage;

struct BackendOptions {
    /// The remote configuration.
    std::filesystem::path configFile;
    /// Holds one folder for each bucket of object storage.
    std::filesystem::path bucketsFolder;
    StorageKey storageKey;
    /// Takes the mail while no mail server is set.
    std::filesystem::path outboxFolder;
    MailSettings mail{};
    /// Where a browser reaches this backend, for links in mail. Asked each time one is wanted, on any thread.
    std::function<std::string()> linkOrigin{};
    /// A device vouches for itself, which only a backend on that same device may believe.
    bool acceptsLocalProvider = false;
    /// Decides the training loot. Secrets never come from it.
    std::uint64_t seed = 0;
    /// What one request may make the server do, and the players' quota.
    DocumentLimits documentLimits{};
    /// A session unused for this long has ended.
    TimeSpan sessionIdleLimit = TimeSpan::FromDays(60);
    /// Sign-ups and guesses; unbounded sign-ups by default, as on a player's own device.
    AccountLimits accountLimits{};
    /// While the disk of `diskFolder` has less room than `minFreeDisk`, new accounts and writes that keep more are
    /// refused, and `/health` says so. No margin by default.
    std::filesystem::path diskFolder{};
    std::uint64_t minFreeDisk = 0;
    /// How many password checks run, and wait, at once.
    PasswordChecks::Limits passwordChecks{};
    /// What the large replies being built may take at once, before the connections count them: room for two of the
    /// largest queries, so that with the memory of bodies and replies and 10,000 players the server stays under 1 GB.
    std::size_t replyRoomBytes = std::size_t{96} << 20;
};

/// The whole server side behind one request and reply interface. It trusts nothing but the caller's token.
class Backend {
public:
    Backend(std::unique_ptr<Storage> storage, BackendOptions options);
    ~Backend();

    /// Blocks; safe on any thread. Every failure comes back as an error reply.
    Reply Handle(const Request& request, DateTime now);

private:
    struct Services;

    Reply HandleGet(std::string_view path, const Request& request);
    Json HandlePost(std::string_view path, const Request& request, DateTime now);
    Json SignInWithProvider(const Json& body, DateTime now);

    BackendOptions options;
    std::unique_ptr<Services> services;
};

}  // namespace Tessal
