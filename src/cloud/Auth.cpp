#include "cloud/Auth.h"

#include <chrono>
#include <random>

#include "base/Log.h"
#include "base/Strings.h"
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

/// Whether the server refused at once because it is busy checking other passwords, as it says when a crowd signs in
/// together, such as a class behind one address at the start of a lesson.
bool IsBusyCheckingPasswords(const CloudError& error) {
    return error.Code() == StatusCode::ResourceExhausted && Strings::Contains(error.what(), "try again in a moment");
}

/// Sends a sign-in or a sign-up again while the server is busy checking passwords, a moment later each time and at a
/// moment of its own, so that one tap signs the player in within seconds.
Task<Json> CallWhileBusy(std::shared_ptr<CloudConnection> connection, Request request) {
    constexpr int MostTries = 8;
    std::minstd_rand random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 1;; ++attempt) {
        try {
            co_return co_await connection->Call(request);
        } catch (const CloudError& error) {
            if (attempt == MostTries || !IsBusyCheckingPasswords(error)) throw;
        }
        co_await Delay(0.25 * attempt + std::uniform_real_distribution(0.0, 0.5)(random));
    }
}

Task<AuthUser> OpenSession(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox,
                           Request request) {
    const Json reply = co_await CallWhileBusy(connection, std::move(request));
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
