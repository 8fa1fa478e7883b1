#pragma once

#include <filesystem>
#include <memory>

#include "base/Worker.h"
#include "cloud/transport/Transport.h"

namespace Tessal {

/// A blocking HTTP client that keeps its connections open. It verifies certificates, follows no redirect and refuses
/// plain HTTP except on loopback. Safe on any thread.
class HttpExchange {
public:
    /// `trustedCertificates` is a PEM file that takes the place of the system's authorities.
    explicit HttpExchange(std::filesystem::path trustedCertificates = {});
    ~HttpExchange();

    /// Throws `ConnectionError`.
    Reply Perform(const Request& request);

    /// Makes requests under way, and all later ones, fail soon.
    void Abandon();

    /// Throws `std::invalid_argument` for a URL that this client would not talk to.
    static void CheckUrl(std::string_view url);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Reaches a `tessal-server`.
class HttpTransport final : public Transport {
public:
    explicit HttpTransport(std::filesystem::path trustedCertificates = {});

    /// Gives up the requests under way, so that a silent server cannot keep the game from quitting.
    ~HttpTransport() override;

    Task<Reply> Send(Request request) override;

private:
    HttpExchange exchange;
    Worker worker{6};
};

}  // namespace Tessal
