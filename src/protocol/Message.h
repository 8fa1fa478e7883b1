#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "protocol/Status.h"

namespace Tessal {

/// The addresses that the backend answers. docs/cloud.md gives their bodies.
namespace Endpoint {
inline constexpr std::string_view Health = "/health";
inline constexpr std::string_view Config = "/v1/config";
inline constexpr std::string_view CreateAccount = "/v1/accounts/create";
inline constexpr std::string_view SignIn = "/v1/accounts/sign-in";
inline constexpr std::string_view SignInWithProvider = "/v1/accounts/sign-in-with-provider";
inline constexpr std::string_view SignOut = "/v1/accounts/sign-out";
inline constexpr std::string_view RequestReset = "/v1/accounts/request-reset";
inline constexpr std::string_view ResetForm = "/reset-password";
inline constexpr std::string_view GetDocument = "/v1/documents/get";
inline constexpr std::string_view QueryDocuments = "/v1/documents/query";
inline constexpr std::string_view Commit = "/v1/documents/commit";
inline constexpr std::string_view FunctionPrefix = "/v1/functions/";
inline constexpr std::string_view AuthorizeStorage = "/b2api/v2/b2_authorize_account";
inline constexpr std::string_view FilePrefix = "/file/";
}  // namespace Endpoint

/// The one function whose success the client has to act on itself.
inline constexpr std::string_view DeletePlayerFunction = "players-deletePlayer";

/// The provider that stands for the device itself.
inline constexpr std::string_view LocalProviderName = "local";

inline constexpr std::size_t MaxRequestBytes = std::size_t{8} << 20;
inline constexpr std::size_t MaxBatchesPerCommit = 32;

/// One request to the backend, in the shape of HTTP whether or not it crosses a network.
struct Request {
    enum class Method { Get, Post };

    Method method = Method::Get;
    /// Scheme, host and port that the request is addressed to.
    std::string origin{};
    /// Starts with "/" and may end with a query.
    std::string path{};
    std::string authorization{};
    std::string body{};
    /// The address that the request came from, as the network saw it; empty when it crossed no network.
    std::string peerAddress{};
    std::chrono::milliseconds timeout{10'000};
    /// A longer reply is cut at this length.
    std::size_t maxReplyBytes = std::size_t{64} << 20;

    static Request Post(std::string_view path, const Json& body, std::string_view sessionToken = {});

    /// The session token that `Post` put in, or nothing.
    std::string_view SessionToken() const;
};

struct Reply {
    int status = 200;
    std::string contentType{};
    std::string body{};
    /// Sent with the reply beside the network layer's own, such as a page's security policy.
    std::vector<std::pair<std::string, std::string>> headers{};

    static Reply FromJson(const Json& body);
    static Reply FromError(const CloudError& error);

    /// Throws the backend's `CloudError` for an error status, or a `ConnectionError` when something other than the
    /// backend answered, such as a proxy.
    void ThrowIfFailed() const;

    /// The body of a successful reply; throws like `ThrowIfFailed`.
    Json ToJson() const;
};

Json ErrorToJson(const CloudError& error);
CloudError ErrorFromJson(const Json& error);

}  // namespace Tessal
