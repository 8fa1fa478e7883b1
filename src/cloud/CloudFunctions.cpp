/*
 * Calls a server function once the player's pending writes are flushed. The work is done in a free
 * coroutine with its own copies of the shared pointers, so it does not need the CloudFunctions
 * object after the start. Deleting the player also clears the account locally.
 */
#include "cloud/CloudFunctions.h"

#include "cloud/sync/Outbox.h"
#include "sqlite/SqliteConnection.h"

namespace Tessal {
namespace {

Task<Json> CallAfterWrites(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox,
                           std::string name, Json arguments) {
    // A copy, so that the flush, the call and the clean-up concern one account even if the session
    // changes meanwhile.
    const CloudSession session = connection->RequireSession();
    try {
        co_await outbox->Flush(session);
    } catch (const SqliteError& error) {
        throw CloudError(StatusCode::ResourceExhausted, error.what());
    }
    Json reply = co_await connection->Call(
        Request::Post(std::string(Endpoint::FunctionPrefix) + name, arguments, session.token));

    if (name == DeletePlayerFunction) {
        co_await outbox->Forget(session.user.id);
        // Another account may have signed in during the waits; its session must stay.
        if (connection->CurrentSession() && connection->CurrentSession()->user.id == session.user.id) {
            connection->EndSession();
        }
    }
    co_return std::move(reply["result"]);
}

}  // namespace

CloudFunctions::CloudFunctions(std::shared_ptr<CloudConnection> connection, std::shared_ptr<Outbox> outbox)
    : connection(std::move(connection)), outbox(std::move(outbox)) {}

Task<Json> CloudFunctions::Call(std::string name, Json arguments) const {
    return CallAfterWrites(connection, outbox, std::move(name),
                           arguments.is_null() ? Json::object() : std::move(arguments));
}

}  // namespace Tessal
