#pragma once

#include <memory>
#include <string>

#include "base/Json.h"
#include "base/Task.h"
#include "protocol/Status.h"

namespace Tessal {

class CloudConnection;
class Outbox;

/// The server's named functions. Main thread only.
///
///     Json result = co_await functions.Call("players-setNickname", {{"nickname", name}, {"id", userId}});
class CloudFunctions {
public:
    CloudFunctions(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox);

    /// Runs the function for the signed-in player, after that player's pending writes. Fails with a `CloudError`,
    /// whose `what()` is the server's message, or with a `ConnectionError`. A call is never repeated.
    ///
    /// When "players-deletePlayer" succeeds, the player is signed out and the device has dropped the account's data.
    Task<Json> Call(std::string name, Json arguments) const;

private:
    std::shared_ptr<CloudConnection> connection;
    std::shared_ptr<Outbox> outbox;
};

}  // namespace Tessal
