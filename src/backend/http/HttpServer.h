#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "protocol/Message.h"

namespace httplib {
class Server;
}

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
    /// How many connections are served at once. A player who is saving holds one.
    std::size_t numThreads = 256;
    bool logsRequests = true;
};

/// Puts a request handler on the network.
class HttpServer {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const Request&)>;

    /// Takes the port. Throws when it is in use or the certificate is not usable.
    explicit HttpServer(HttpServerOptions options);
    ~HttpServer();

    /// Serves on threads of its own, until `Stop` or destruction. Once only.
    void Start(Handler handler);

    /// Stops accepting, and waits for the requests under way to be answered.
    void Stop();

    /// The public origin if one is set, else the address that is listened on.
    std::string Origin() const;

private:
    void InstallHandlers(Handler handler);
    std::string Scheme() const;

    HttpServerOptions options;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
};

}  // namespace Tessal
