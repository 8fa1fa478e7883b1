#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "base/Task.h"
#include "protocol/Status.h"

namespace Tessal {

class CloudConnection;

struct HttpOptions {
    /// The Authorization header, sent as it stands; none when empty.
    std::string authorization{};
    std::chrono::milliseconds timeout{10'000};
    /// A longer body is cut at this length.
    std::size_t maxBytes = std::size_t{64} << 20;
};

/// Web requests to object storage, over whichever transport reaches the backend. Main thread only.
///
///     std::string reply = co_await http.Get(http.StorageHost() + "/b2api/v2/b2_authorize_account",
///                                           {.authorization = cloud.storageKey.Authorization(), .timeout = 5s});
class HttpClient {
public:
    explicit HttpClient(std::shared_ptr<CloudConnection> connection);

    /// Scheme and host of the authorisation endpoint.
    const std::string& StorageHost() const;

    /// The body's bytes. One try: fails with a `CloudError` on an error status, a time-out or no connection.
    Task<std::string> Get(std::string url, HttpOptions options = {}) const;

private:
    std::shared_ptr<CloudConnection> connection;
};

}  // namespace Tessal
