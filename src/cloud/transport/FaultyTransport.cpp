/*
 * Wraps another transport and spoils the requests that match a shared NetworkFault. Send decides
 * at once whether a request is hit and uses up the fault's counters; SendBadly then plays out the
 * delays and the effect, reaching the inner transport only if the effect lets the request through.
 */
#include "cloud/transport/FaultyTransport.h"

#include <algorithm>

namespace Tessal {
namespace {

bool Hits(const NetworkFault& fault, const Request& request) {
    const bool isStorage = request.path == Endpoint::AuthorizeStorage || request.path.starts_with(Endpoint::FilePrefix);
    // A times without a value also differs from 0, which is how it comes to mean no limit.
    return fault.times != 0 && (isStorage || !fault.storageOnly) && request.path.starts_with(fault.route);
}

Task<> Pass(std::chrono::milliseconds time, std::chrono::milliseconds timeLeft) {
    if (time.count() > 0) co_await Delay(std::chrono::duration<double>(std::min(time, timeLeft)).count());
    // With 2 s left and a time of 3 s, this waits 2 s and then throws.
    if (time >= timeLeft) throw ConnectionError("the request timed out");
}

Task<Reply> SendBadly(std::shared_ptr<Transport> transport, Request request, NetworkFault fault) {
    co_await Pass(fault.delay, request.timeout);
    if (fault.effect == NetworkFault::Cut) throw ConnectionError("the connection is cut");
    if (fault.effect == NetworkFault::Fail) {
        co_return Reply::FromError({StatusCode::Internal, "The server could not carry out the request"});
    }
    if (fault.effect == NetworkFault::Busy) {
        co_return Reply::FromError(
            {StatusCode::ResourceExhausted, "The server is busy checking passwords; try again in a moment"});
    }

    Reply reply = co_await transport->Send(request);
    co_await Pass(fault.replyDelay, request.timeout - fault.delay);
    if (fault.effect == NetworkFault::LoseReply) throw ConnectionError("the reply was lost");
    co_return reply;
}

}  // namespace

FaultyTransport::FaultyTransport(std::shared_ptr<Transport> inner, std::shared_ptr<NetworkFault> fault)
    : inner(std::move(inner)), fault(std::move(fault)) {}

Task<Reply> FaultyTransport::Send(Request request) {
    if (!Hits(*fault, request)) return inner->Send(std::move(request));
    if (fault->after > 0) {
        --fault->after;
        return inner->Send(std::move(request));
    }
    if (fault->times) --*fault->times;
    // The fault is copied, so changing it later does not affect a request already under way.
    return SendBadly(inner, std::move(request), *fault);
}

}  // namespace Tessal
