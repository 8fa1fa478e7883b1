/*
 * Sends requests to the backend and keeps the current session both in memory and in a file. The
 * constructor resumes a stored session, BeginSession replaces it and EndSession removes it. The
 * last token moves to a second file ending in ".last", where DeviceToken finds it once nobody is
 * signed in.
 */
#include "cloud/sync/CloudConnection.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

CloudSession ReadSession(const Json& json) {
    return {{RequireText(json, "userId"), RequireInteger(json, "createdAt"), RequireInteger(json, "lastSignInAt")},
            RequireText(json, "token")};
}

}  // namespace

CloudConnection::CloudConnection(std::shared_ptr<Transport> transport, std::string origin, std::string sessionFile)
    : transport(std::move(transport)), origin(std::move(origin)), sessionFile(std::move(sessionFile)) {
    // The parameter of the same name has been moved from, so the member has to be named through
    // this.
    if (!Files::Exists(this->sessionFile)) return;
    try {
        session = ReadSession(ParseJson(Files::Read(this->sessionFile)));
    } catch (const std::runtime_error&) {
        Log::Warning("{} is damaged, so nobody is signed in", this->sessionFile);
    }
}

Task<Reply> CloudConnection::Send(Request request) {
    // Keeps the connection alive while the coroutine waits, even if its owner lets go of it.
    const auto self = shared_from_this();
    ThrowIfClosed();
    if (request.origin.empty()) request.origin = origin;
    Reply reply = co_await transport->Send(std::move(request));
    // Close may have been called during the wait; the reply is then dropped instead of reaching
    // the caller.
    ThrowIfClosed();
    co_return reply;
}

Task<Json> CloudConnection::Call(Request request) {
    co_return (co_await Send(std::move(request))).ToJson();
}

CloudSession CloudConnection::RequireSession() const {
    if (!session) throw CloudError(StatusCode::Unauthenticated, "Nobody is signed in");
    return *session;
}

void CloudConnection::BeginSession(const Json& reply) {
    // Parsed first, so a malformed reply that throws leaves the old session in place. The file
    // gets the whole reply, which the constructor reads with the same function.
    session = ReadSession(reply);
    try {
        Files::Write(sessionFile, DumpJson(reply), Files::Access::OwnerOnly);
    } catch (const std::system_error& error) {
        Log::Error("The sign-in will not outlast this run: {}", error.what());
    }
}

std::string CloudConnection::DeviceToken() const {
    if (session) return session->token;
    try {
        return Files::Exists(sessionFile + ".last") ? TextOr(ParseJson(Files::Read(sessionFile + ".last")), "token")
                                                    : "";
    } catch (const std::runtime_error&) {
        return {};
    }
}

void CloudConnection::EndSession() {
    // The token must be saved before the session is reset. With nobody signed in, the ".last" file
    // is left as it is.
    if (session) {
        try {
            Files::Write(sessionFile + ".last", DumpJson(Json{{"token", session->token}}), Files::Access::OwnerOnly);
        } catch (const std::system_error& error) {
            Log::Warning("This device will not be known at its next sign-in: {}", error.what());
        }
    }
    session.reset();
    std::error_code error;
    // This overload reports through the error code instead of throwing, and a file that is not
    // there is no error.
    std::filesystem::remove(sessionFile, error);
    if (error) Log::Error("Could not remove {}: {}", sessionFile, error.message());
}

void CloudConnection::ThrowIfClosed() const {
    if (IsClosed()) throw TaskDropped{};
}

}  // namespace Tessal
