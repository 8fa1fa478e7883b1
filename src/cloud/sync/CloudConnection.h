#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"
#include "cloud/AuthUser.h"
#include "cloud/transport/Transport.h"

namespace Tessal {

struct CloudSession {
    AuthUser user;
    std::string token;
};

/// What the cloud services share: the way to one backend, and who is signed in there. Main thread only.
class CloudConnection : public std::enable_shared_from_this<CloudConnection> {
public:
    /// Resumes the session that is stored in `sessionFile`, if any.
    CloudConnection(std::shared_ptr<Transport> transport, std::string origin, std::string sessionFile);

    const std::string& Origin() const { return origin; }

    /// Addressed to the backend unless the request names an origin.
    Task<Reply> Send(Request request);

    /// The body of the reply; fails with a `CloudError` when the request is refused.
    Task<Json> Call(Request request);

    const std::optional<CloudSession>& CurrentSession() const { return session; }

    /// Throws Unauthenticated when nobody is signed in.
    CloudSession RequireSession() const;

    /// Takes the reply to a sign-in, and keeps it for the next run.
    void BeginSession(const Json& reply);
    void EndSession();

    /// The token of the last session on this device, kept after it has ended: the server takes it at a sign-in as
    /// the proof that this device has signed in to that account before. Empty when there has been none.
    std::string DeviceToken() const;

    /// From now on every request, under way or new, is dropped.
    void Close() { transport.reset(); }
    bool IsClosed() const { return !transport; }

private:
    void ThrowIfClosed() const;

    std::shared_ptr<Transport> transport;
    std::string origin;
    std::string sessionFile;
    std::optional<CloudSession> session;
};

}  // namespace Tessal
