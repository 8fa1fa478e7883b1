/*
 * Serves every request through one entry point, Handle, which strips the query string, chooses a
 * handler by path and method, and turns exceptions into error replies. HandleGet returns finished
 * replies, while HandlePost returns Json that Handle makes into text and measures. The work is
 * done by the objects in Services, several of which share one Storage. Handlers report failure by
 * throwing CloudError, so they rely on being called inside Handle's try block.
 */
#include "backend/Backend.h"

#include "backend/ReplyRoom.h"
#include "backend/accounts/Accounts.h"
#include "backend/accounts/PasswordReset.h"
#include "backend/documents/DocumentService.h"
#include "backend/functions/FunctionService.h"
#include "backend/hosting/HostedConfig.h"
#include "backend/hosting/ObjectStore.h"
#include "backend/storage/Storage.h"
#include "base/Log.h"
#include "protocol/Secrets.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

/// A query's 8 MiB of fields, and room for the ids and keys around them.
constexpr std::size_t MaxReplyBytes = std::size_t{9} << 20;

// The returned copy keeps a pointer to the guard, so `disk` must outlive whatever is given these
// limits.
DocumentLimits WithDisk(DocumentLimits limits, const DiskGuard& disk) {
    limits.disk = &disk;
    return limits;
}

}  // namespace

// Members are built in the order of their declarations and destroyed in reverse, so each stands
// after what its constructor is given: accounts after storage, passwordReset after accounts and
// mailer, documents after disk. Moving one above those would hand it an object that does not exist
// yet.
struct Backend::Services {
    Services(std::unique_ptr<Storage> ownedStorage, const BackendOptions& options)
        : storage(std::move(ownedStorage)),
          config(options.configFile),
          mailer(options.mail, options.outboxFolder),
          disk(options.diskFolder, options.minFreeDisk),
          accounts(*storage, options.sessionIdleLimit, options.accountLimits, options.passwordChecks),
          passwordReset(accounts, mailer),
          documents(*storage, WithDisk(options.documentLimits, disk)),
          functions(*storage, config, options.seed),
          objects(options.bucketsFolder, options.storageKey),
          replyRoom(options.replyRoomBytes) {}

    std::unique_ptr<Storage> storage;
    HostedConfig config;
    Mailer mailer;
    DiskGuard disk;
    Accounts accounts;
    PasswordReset passwordReset;
    DocumentService documents;
    FunctionService functions;
    ObjectStore objects;
    ReplyRoom replyRoom;
};

// `this->options` is the member, while the plain name means the parameter, which has been moved
// from by then. The class declares `options` before `services`, so the member is filled when
// Services reads it.
Backend::Backend(std::unique_ptr<Storage> storage, BackendOptions options)
    : options(std::move(options)), services(std::make_unique<Services>(std::move(storage), this->options)) {
    // A broken configuration is reported at the start, not at the first request.
    services->config.Current();
}

// Defined here because unique_ptr needs the complete Services to delete it, and the header only
// declares that type.
Backend::~Backend() = default;

Reply Backend::Handle(const Request& request, DateTime now) {
    // A view into `request.path`, not a copy: "/a?b=1" gives "/a", and without a question mark
    // find returns npos, which keeps the whole path.
    const std::string_view path = std::string_view(request.path).substr(0, request.path.find('?'));
    // Until its text is made, and then the connection counts it.
    const ReplyRoom::Request building(services->replyRoom);
    try {
        if (request.body.size() > MaxRequestBytes) {
            throw CloudError(StatusCode::InvalidArgument, "The request is too large");
        }
        // Matched before the method is looked at, so both a Get and a Post of the form arrive
        // here.
        if (path == Endpoint::ResetForm) return services->passwordReset.ServeForm(request, now);
        if (request.method == Request::Method::Get) return HandleGet(path, request);
        Reply reply = Reply::FromJson(HandlePost(path, request, now));
        // Each kind of reply bounds what it reads, as a query does; this holds whatever one of them misses.
        if (reply.body.size() > MaxReplyBytes) {
            // The limit is 9 * 1,048,576 = 9,437,184 bytes, and a body of exactly that size still
            // passes. Get replies have returned already, so file downloads are not measured here.
            Log::Error("A reply of {} bytes to {} was refused", reply.body.size(), path);
            throw CloudError(StatusCode::ResourceExhausted, "The reply would be too large");
        }
        return reply;
    } catch (const ReplyRoom::Full& busy) {
        // As the server answers when its connections hold too much: the game tries again later.
        Reply reply = Reply::FromError(busy);
        // Full is itself a CloudError, so its handler has to stand before the general one, or this
        // status would never be set.
        reply.status = 503;
        return reply;
    } catch (const CloudError& error) {
        return Reply::FromError(error);
    } catch (const std::exception& error) {
        Log::Error("The backend could not serve a request: {}", error.what());
        // The exception's own text goes to the log alone; the caller gets a fixed message.
        return Reply::FromError({StatusCode::Internal, "The server could not carry out the request"});
    }
}

Reply Backend::HandleGet(std::string_view path, const Request& request) {
    if (path == Endpoint::Health) {
        // The rows are thrown away: the read is there to make the storage answer, and an exception
        // from it becomes an error reply instead of "ok".
        services->storage->Read([](Transaction& transaction) { transaction.List("accounts", 1, AnyBytes); });
        if (services->disk.IsLow()) {
            return Reply::FromJson({{"status", "ok"},
                                    {"disk", "low"},
                                    {"freeBytes", services->disk.FreeBytes()},
                                    {"minFreeBytes", services->disk.Margin()}});
        }
        return Reply::FromJson({{"status", "ok"}});
    }
    if (path == Endpoint::Config) return Reply::FromJson({{"values", services->config.AsTexts()}});
    if (path == Endpoint::AuthorizeStorage) return services->objects.Authorize(request);
    if (path.starts_with(Endpoint::FilePrefix)) {
        return services->objects.Download(path.substr(Endpoint::FilePrefix.size()), request);
    }
    throw CloudError(StatusCode::NotFound, "There is nothing at this address");
}

Json Backend::HandlePost(std::string_view path, const Request& request, DateTime now) {
    const std::string_view token = request.SessionToken();
    // The remaining paths create, enter or leave a session or ask for a reset, so they must work
    // without a live one.
    const bool needsSession = path == Endpoint::Commit || path == Endpoint::GetDocument ||
                              path == Endpoint::QueryDocuments || path.starts_with(Endpoint::FunctionPrefix);
    if (needsSession) services->accounts.KeepSessionAlive(token, now);

    // A commit may be refused for its account before its body, the largest of any request, is parsed.
    if (path == Endpoint::Commit) return services->documents.Commit(token, request.body, now);
    Json body = ParseRequestBody(request.body);
    if (path == Endpoint::GetDocument) return services->documents.Get(token, body);
    if (path == Endpoint::QueryDocuments) return services->documents.Query(token, body);
    if (path.starts_with(Endpoint::FunctionPrefix)) {
        return {{"result", services->functions.Call(path.substr(Endpoint::FunctionPrefix.size()), token, body, now)}};
    }

    if (path == Endpoint::CreateAccount) {
        // Stops only this path; signing in to an existing account goes on while the disk is low.
        if (services->disk.IsLow()) {
            throw CloudError(StatusCode::Unavailable,
                             "The server is short of disk space and takes no new accounts for now; try again later");
        }
        return services->accounts.Create(RequireText(body, "address"), RequireText(body, "password"),
                                         request.peerAddress, now);
    }
    if (path == Endpoint::SignIn) {
        // The device's token of its last session, which may have ended, shows that it has signed in before.
        return services->accounts.SignIn(RequireText(body, "address"), RequireText(body, "password"),
                                         request.peerAddress, token, now);
    }
    if (path == Endpoint::SignInWithProvider) return SignInWithProvider(body, now);
    if (path == Endpoint::SignOut) {
        services->accounts.SignOut(token);
    } else if (path == Endpoint::RequestReset) {
        // `linkOrigin` must be set before resets are served, since calling an empty std::function
        // throws, which Handle answers as Internal.
        services->passwordReset.MailLink(RequireText(body, "address"), options.linkOrigin(), request.peerAddress, now);
    } else {
        throw CloudError(StatusCode::NotFound, "There is nothing at this address");
    }
    // Signing out and asking for a reset have nothing to tell, so both answer with an empty
    // object.
    return Json::object();
}

Json Backend::SignInWithProvider(const Json& body, DateTime now) {
    const std::string& provider = RequireText(body, "provider");
    const std::string& identityToken = RequireText(body, "identityToken");
    // One message covers all three cases, so the caller does not learn which of them failed.
    if (!options.acceptsLocalProvider || provider != LocalProviderName || identityToken.empty()) {
        throw CloudError(StatusCode::Unauthenticated, "The identity token cannot be verified");
    }
    // The token splits at its first dot into an identity and the hash of a nonce: for "abc.123",
    // dot is 3 and "123" must equal the Sha256 text of `rawNonce`.
    const std::size_t dot = identityToken.find('.');
    if (dot != std::string::npos && identityToken.substr(dot + 1) != Secrets::Sha256(RequireText(body, "rawNonce"))) {
        throw CloudError(StatusCode::Unauthenticated, "The token was issued for another nonce");
    }
    // Only the part before the dot names the player, so the same identity reaches the same account
    // whatever the nonce was.
    return services->accounts.SignInAs(provider, identityToken.substr(0, dot), now);
}

}  // namespace Tessal
