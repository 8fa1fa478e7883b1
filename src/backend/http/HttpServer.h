#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "protocol/Message.h"

namespace Tessal {

struct HttpServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. With them the server speaks TLS only.
    std::filesystem::path certificateFile{};
    std::filesystem::path privateKeyFile{};
    /// The origin that clients see when it is not this server's own, as behind a proxy.
    std::string publicOrigin{};
    /// Workers: how many requests are handled at once. The handler may block on them, as on storage.
    std::size_t numThreads = 32;
    /// Workers that one address's requests may take at once; the rest wait for that address's turn, and a worker that
    /// comes free goes to the address that has waited longest, so that one address's queue never delays another's.
    std::size_t workersPerAddress = 4;
    bool logsRequests = true;
    /// Threads that read and write every connection. A few serve any number of connections.
    std::size_t ioThreads = 2;
    /// Connections held at once, in all and from one address. One past the bound per address is closed as soon as it is
    /// accepted; at the bound in all, the connection that has waited longest for its next request is closed for it.
    std::size_t maxConnections = 20'000;
    std::size_t maxConnectionsPerAddress = 256;
    /// A connection must send its first request's headers within `headerTimeout` of connecting, and a later request's
    /// within `headerTimeout` of its first byte. A body must follow its headers within `bodyTimeout`, and a reply be
    /// taken within it. A connection that waits for its next request is closed after `idleTimeout`.
    std::chrono::milliseconds headerTimeout{10'000};
    std::chrono::milliseconds bodyTimeout{30'000};
    std::chrono::milliseconds idleTimeout{75'000};
    /// Past `bodyGrace`, a body that has come slower than `minBodyRate` bytes a second on average is cut off.
    std::chrono::milliseconds bodyGrace{5'000};
    std::size_t minBodyRate = 1024;
    /// Bytes that the request bodies being read and handled, and the replies being written, may hold in all, counted as
    /// they arrive. One address may hold an eighth of them. A request past either is refused with 503.
    std::size_t maxBodyMemory = std::size_t{512} << 20;
    /// Requests that may wait for a worker. One more is refused with 503, and one that has waited longer than
    /// `maxWait`, the game's own timeout, is refused then instead of being handled for a client who has gone.
    std::size_t maxWaitingRequests = 4096;
    std::chrono::milliseconds maxWait{10'000};
    /// How long `Stop` waits for the requests under way before it closes their connections.
    std::chrono::milliseconds stopTimeout{35'000};
};

/// Puts a request handler on the network. Connections are read and written without a thread each; requests are
/// handled on the workers.
class HttpServer {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const Request&)>;

    /// Takes the port. Throws when it is in use or the certificate is not usable.
    explicit HttpServer(HttpServerOptions options);
    ~HttpServer();

    /// Serves on threads of its own, until `Stop` or destruction. Once only.
    void Start(Handler handler);

    /// Stops accepting, closes the connections that wait for a request, and waits for the requests under way to be
    /// answered, for at most `stopTimeout`; then closes the rest.
    void Stop();

    /// The public origin if one is set, else the address that is listened on.
    std::string Origin() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace Tessal
