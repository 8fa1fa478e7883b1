#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "cloud/transport/Transport.h"

namespace Tessal {

/// What goes wrong between the game and the backend, for tests and scripts. It can be changed at any time:
///
///     *fault = {.effect = NetworkFault::Cut};                     // offline
///     *fault = {.effect = NetworkFault::Fail, .storageOnly = true};
///     *fault = {.effect = NetworkFault::LoseReply, .route = "/v1/documents/commit", .times = 1};
///     *fault = {.delay = 3s};
///     *fault = {};                                                // online
struct NetworkFault {
    enum Effect {
        None,
        /// The request never arrives.
        Cut,
        /// The request is carried out, and its reply is lost.
        LoseReply,
        /// The request is answered with an internal error, without being carried out.
        Fail,
        /// The request is refused as when the server is busy checking other passwords, without being carried out.
        Busy,
    };

    Effect effect = None;
    /// Passes on the main thread's timers before the effect. A request whose timeout is shorter times out.
    std::chrono::milliseconds delay{0};
    /// Passes after the request has been carried out.
    std::chrono::milliseconds replyDelay{0};
    /// Spares everything but object storage.
    bool storageOnly = false;
    /// Spares the requests whose path does not start with this.
    std::string route{};
    /// Spares this many requests first.
    int after = 0;
    /// How many more requests are hit; without a value, all of them.
    std::optional<int> times{};
};

/// Subjects another transport to a `NetworkFault`.
class FaultyTransport final : public Transport {
public:
    FaultyTransport(std::shared_ptr<Transport> inner, std::shared_ptr<NetworkFault> fault);

    Task<Reply> Send(Request request) override;

private:
    std::shared_ptr<Transport> inner;
    std::shared_ptr<NetworkFault> fault;
};

}  // namespace Tessal
