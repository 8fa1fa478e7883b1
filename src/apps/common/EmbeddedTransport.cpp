/*
 * Hands each request to one worker, which calls the backend directly and cuts the reply's body to
 * the length that the request allows. An HTTP server is made only when the backend first asks for
 * the origin of its links, and later calls reuse it.
 */
#include "apps/common/EmbeddedTransport.h"

#include "backend/storage/Storage.h"

namespace Tessal {

EmbeddedTransport::EmbeddedTransport(std::unique_ptr<Storage> storage, BackendOptions options)
    : backend(std::move(storage), WithResetForm(std::move(options), this)) {}

Task<Reply> EmbeddedTransport::Send(Request request) {
    // The time is read here because a simulated clock may have moved on by the time the worker starts.
    return worker.Run([this, request = std::move(request), now = DateTime::UtcNow()] {
        Reply reply = backend.Handle(request, now);
        if (reply.body.size() > request.maxReplyBytes) reply.body.resize(request.maxReplyBytes);
        return reply;
    });
}

BackendOptions EmbeddedTransport::WithResetForm(BackendOptions options, EmbeddedTransport* transport) {
    // The callback keeps a bare pointer, so the options must not be used after the transport is
    // gone.
    options.linkOrigin = [transport] { return transport->ServeResetForm(); };
    return options;
}

std::string EmbeddedTransport::ServeResetForm() {
    if (!resetFormServer) {
        // Passes on the reset form's paths alone, so the rest of the backend is not served over
        // HTTP. These requests do not go through the worker.
        const auto formOnly = [this](const Request& request) {
            return request.path.starts_with(Endpoint::ResetForm)
                       ? backend.Handle(request, DateTime::UtcNow())
                       : Reply::FromError({StatusCode::NotFound, "There is nothing at this address"});
        };
        resetFormServer = std::make_unique<HttpServer>(HttpServerOptions{.numThreads = 4, .logsRequests = false});
        resetFormServer->Start(formOnly);
    }
    return resetFormServer->Origin();
}

}  // namespace Tessal
