#include "cloud/Auth.h"

#include "base/Log.h"
#include "cloud/sync/Outbox.h"

namespace Tessal {
namespace {

/// Uses a session one last time, for the writes it still has, and then has the server end it.
Task<> Retire(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox, CloudSession session) {
    try {
        co_await outbox->Flush(session);
    } catch (const std::exception&) {
        Log::Info("Unsent writes wait for the account's next sign-in");
    }
    try {
        co_await connection->Call(Request::Post(Endpoint::SignOut, Json::object(), session.token));
    } catch (const CloudError& error) {
        Log::Info("Signed out on this device only. {}", error.what());
    }
}

Task<AuthUser> OpenSession(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox,
                           Request request) {
    const Json reply = co_await connection->Call(std::move(request));
    Auth(connection, outbox).SignOut();
    connection->BeginSession(reply);
    outbox->Resume();
    co_return connection->RequireSession().user;
}

}  // namespace

Auth::Auth(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox)
    : connection(std::move(connection)), outbox(std::move(outbox)) {}

std::optional<AuthUser> Auth::CurrentUser() const {
    const auto& session = connection->CurrentSession();
    return session ? std::optional(session->user) : std::nullopt;
}

Task<AuthUser> Auth::CreateUser(const std::string& email, const std::string& password) const {
    return OpenSession(connection, outbox,
                       Request::Post(Endpoint::CreateAccount, {{"address", email}, {"password", password}}));
}

Task<AuthUser> Auth::SignIn(const std::string& email, const std::string& password) const {
    return OpenSession(
        connection, outbox,
        Request::Post(Endpoint::SignIn, {{"address", email}, {"password", password}}, connection->DeviceToken()));
}

Task<AuthUser> Auth::SignInWithCredential(const ProviderCredential& credential) const {
    const Json body{{"provider", credential.provider},
                    {"identityToken", credential.identityToken},
                    {"rawNonce", credential.rawNonce}};
    return OpenSession(connection, outbox, Request::Post(Endpoint::SignInWithProvider, body));
}

void Auth::SignOut() const {
    if (const std::optional<CloudSession> session = connection->CurrentSession()) {
        connection->EndSession();
        Retire(connection, outbox, *session);
    }
}

Task<> Auth::SendPasswordResetEmail(std::string email) const {
    co_await connection->Call(Request::Post(Endpoint::RequestReset, {{"address", email}}));
}

}  // namespace Tessal
