/*
 * Builds requests and replies in the shape of HTTP and carries errors across them as JSON.
 * `Reply::FromError` puts the exact status code in the body and a coarser HTTP status beside it.
 * On the receiving side `ToJson` first calls `ThrowIfFailed`, which turns that body back into a
 * `CloudError`. The HTTP status thus decides whether a call failed, and the body decides how.
 */
#include "protocol/Message.h"

#include "protocol/WireJson.h"

namespace Tessal {
namespace {

constexpr std::string_view BearerPrefix = "Bearer ";

int HttpStatus(StatusCode code) {
    switch (code) {
        case StatusCode::InvalidArgument:
        case StatusCode::FailedPrecondition:
        case StatusCode::OutOfRange: return 400;
        case StatusCode::Unauthenticated: return 401;
        case StatusCode::PermissionDenied: return 403;
        case StatusCode::NotFound: return 404;
        case StatusCode::AlreadyExists:
        case StatusCode::Aborted: return 409;
        // Only a refused nickname has this code, and a 503 would look like an outage to whatever watches the server.
        case StatusCode::Unavailable: return 422;
        case StatusCode::ResourceExhausted: return 429;
        case StatusCode::Unimplemented: return 501;
        default: return 500;
    }
}

}  // namespace

Request Request::Post(std::string_view path, const Json& body, std::string_view sessionToken) {
    Request request{.method = Method::Post, .path = std::string(path), .body = DumpJson(body)};
    if (!sessionToken.empty()) request.authorization = std::string(BearerPrefix).append(sessionToken);
    return request;
}

// The view points into `authorization`, so it must not outlive the request or a change to that
// string. A header of another scheme gives an empty view, like no header at all.
std::string_view Request::SessionToken() const {
    const std::string_view header = authorization;
    return header.starts_with(BearerPrefix) ? header.substr(BearerPrefix.size()) : std::string_view();
}

Reply Reply::FromJson(const Json& body) {
    return {.contentType = "application/json", .body = DumpJson(body)};
}

Reply Reply::FromError(const CloudError& error) {
    Reply reply = FromJson({{"error", ErrorToJson(error)}});
    reply.status = HttpStatus(error.Code());
    return reply;
}

void Reply::ThrowIfFailed() const {
    if (status == 200) return;
    // A malformed body becomes a discarded value instead of an exception, and `contains` is false
    // for it, so a proxy's HTML page with status 502 ends as "HTTP status 502". The `contains`
    // checks must come before `[]`, which may not be used on a const value with an absent key.
    const Json parsed = Json::parse(body, nullptr, false);
    if (!parsed.contains("error") || !parsed["error"].contains("code")) {
        throw ConnectionError("HTTP status " + std::to_string(status));
    }
    throw ErrorFromJson(parsed["error"]);
}

Json Reply::ToJson() const {
    ThrowIfFailed();
    Json parsed = Json::parse(body, nullptr, false);
    // Something other than the backend can answer 200 too, with a page of its own, so the body
    // must also be an object.
    if (!parsed.is_object()) throw ConnectionError("the reply is not the backend's");
    return parsed;
}

Json ErrorToJson(const CloudError& error) {
    return {{"code", static_cast<int>(error.Code())}, {"status", ToString(error.Code())}, {"message", error.what()}};
}

// The number alone restores the code; the "status" name that `ErrorToJson` adds is not read back.
CloudError ErrorFromJson(const Json& error) {
    return {static_cast<StatusCode>(RequireInteger(error, "code")), RequireText(error, "message")};
}

}  // namespace Tessal
