/*
 * Sends single GET requests through the shared CloudConnection, so they use the same transport as
 * calls to the backend and are dropped by the same Close.
 */
#include "cloud/HttpClient.h"

#include "cloud/sync/CloudConnection.h"
#include "protocol/Url.h"

namespace Tessal {
namespace {

// Turns the parser's std::invalid_argument into a CloudError, so that a caller of Get can handle a
// malformed URL like a refused request.
Url ParseOrRefuse(const std::string& url) {
    try {
        return Url::Parse(url);
    } catch (const std::invalid_argument& error) {
        throw CloudError(StatusCode::InvalidArgument, error.what());
    }
}

}  // namespace

HttpClient::HttpClient(std::shared_ptr<CloudConnection> connection) : connection(std::move(connection)) {}

const std::string& HttpClient::StorageHost() const {
    return connection->Origin();
}

Task<std::string> HttpClient::Get(std::string url, HttpOptions options) const {
    const Url target = ParseOrRefuse(url);
    Reply reply = co_await connection->Send({.origin = target.origin,
                                             .path = target.path,
                                             .authorization = options.authorization,
                                             .timeout = options.timeout,
                                             .maxReplyBytes = options.maxBytes});
    reply.ThrowIfFailed();
    co_return std::move(reply.body);
}

}  // namespace Tessal
