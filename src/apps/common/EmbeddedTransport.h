#pragma once

#include <memory>

#include "backend/Backend.h"
#include "backend/http/HttpServer.h"
#include "base/Worker.h"
#include "cloud/transport/Transport.h"

namespace Tessal {

/// Runs the backend inside the game, on one thread of its own, so that requests are served in the order they were made.
class EmbeddedTransport final : public Transport {
public:
    EmbeddedTransport(std::unique_ptr<Storage> storage, BackendOptions options);

    Task<Reply> Send(Request request) override;

private:
    static BackendOptions WithResetForm(BackendOptions options, EmbeddedTransport* transport);
    std::string ServeResetForm();

    Backend backend;
    /// Nothing listens on any port until a password reset is asked for.
    std::unique_ptr<HttpServer> resetFormServer;
    Worker worker;
};

}  // namespace Tessal
