#include "backend/http/HttpServer.h"

#include <algorithm>
#include <future>

#include <fmt/format.h>
#include <httplib.h>

#include "base/Log.h"

namespace Tessal {
namespace {

/// An idle connection holds a thread and delays a stop, so it is not kept for long.
constexpr time_t KeepAliveSeconds = 2;
constexpr std::size_t RequestsPerConnection = 1000;

/// The server's own backlog is 5, which a handful of players starting together would overflow.
constexpr int ConnectionBacklog = 1024;

void Answer(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
}

/// For a request whose body is left unread, so that a proxy does not take the remains for the next request's.
void RefuseAndClose(const CloudError& error, httplib::Response& response) {
    Answer(Reply::FromError(error), response);
    response.set_header("Connection", "close");
}

/// The game asks for neither, and the library would repeat a reply for every range and compress it at great cost.
void IgnoreRangesAndEncodings(const httplib::Request& request) {
    auto& changeable = const_cast<httplib::Request&>(request);
    changeable.ranges.clear();
    changeable.headers.erase("Accept-Encoding");
}

void LogRequest(const httplib::Request& request, const httplib::Response& response) {
    // The query is left out, since a reset link has its secret there.
    constexpr std::size_t MaxShown = 200;
    std::string line = fmt::format("{} {}", request.method, request.path).substr(0, MaxShown);
    std::ranges::replace_if(line, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
    Log::Info("{} {} {} {}", request.remote_addr, line, response.status, response.body.size());
}

std::unique_ptr<httplib::Server> MakeServer(const HttpServerOptions& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.privateKeyFile.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(fmt::format("Could not use the certificate {} with the key {}",
                                             options.certificateFile.string(), options.privateKeyFile.string()));
    }
    SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_2_VERSION);
    return server;
}

}  // namespace

HttpServer::HttpServer(HttpServerOptions serverOptions)
    : options(std::move(serverOptions)), server(MakeServer(options)) {
    server->set_tcp_nodelay(true);
    server->set_keep_alive_timeout(KeepAliveSeconds);
    server->set_keep_alive_max_count(RequestsPerConnection);
    server->set_payload_max_length(MaxRequestBytes);
    server->set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});

    // The library's default would let a second server share the port unnoticed.
    int listeningSocket = -1;
    server->set_socket_options([&listeningSocket](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listeningSocket = socket;
    });
    const int wantedPort = options.port;
    if (wantedPort == 0) options.port = server->bind_to_any_port(options.host);
    if (options.port < 0 || (wantedPort != 0 && !server->bind_to_port(options.host, wantedPort))) {
        throw std::runtime_error(fmt::format("Could not listen on {}:{}", options.host, wantedPort));
    }
    server->set_socket_options(nullptr);
    ::listen(listeningSocket, ConnectionBacklog);
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Start(Handler handler) {
    InstallHandlers(std::move(handler));

    // A stop that comes before the listener runs would be missed. The library makes its pool once it does.
    const auto running = std::make_shared<std::promise<void>>();
    server->new_task_queue = [running, numThreads = options.numThreads] {
        running->set_value();
        return new httplib::ThreadPool(numThreads);
    };
    std::future<void> started = running->get_future();
    listener = std::thread([this] { server->listen_after_bind(); });
    started.wait();
}

void HttpServer::Stop() {
    if (!listener.joinable()) return;
    server->stop();
    listener.join();
}

std::string HttpServer::Origin() const {
    if (!options.publicOrigin.empty()) return options.publicOrigin;
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", Scheme(), isIpv6 ? "[" + options.host + "]" : options.host, options.port);
}

void HttpServer::InstallHandlers(Handler handler) {
    const auto serve = [this, handler = std::move(handler)](const httplib::Request& http, Request request) {
        request.origin =
            options.publicOrigin.empty() ? Scheme() + "://" + http.get_header_value("Host") : options.publicOrigin;
        request.path = http.path + http.target.substr(std::min(http.target.find('?'), http.target.size()));
        request.authorization = http.get_header_value("Authorization");
        request.peerAddress = http.remote_addr;
        return handler(request);
    };

    server->set_pre_routing_handler([serve](const httplib::Request& http, httplib::Response& response) {
        // The library's routing by pattern recurses on every byte of the path.
        constexpr std::size_t MaxPathBytes = 1024;
        const bool hasBody = http.has_header("Content-Length") || http.has_header("Transfer-Encoding");
        IgnoreRangesAndEncodings(http);
        if (http.path.size() > MaxPathBytes || http.is_multipart_form_data()) {
            RefuseAndClose({StatusCode::InvalidArgument, "The request is malformed"}, response);
        } else if (http.method == "POST" && hasBody) {
            return httplib::Server::HandlerResponse::Unhandled;
        } else if ((http.method == "GET" || http.method == "HEAD") && !hasBody) {
            Answer(serve(http, {}), response);
        } else {
            RefuseAndClose({StatusCode::InvalidArgument, "Only a GET without a body or a POST with one is served"},
                           response);
        }
        return httplib::Server::HandlerResponse::Handled;
    });

    server->Post(
        ".*", [serve](const httplib::Request& http, httplib::Response& response, const httplib::ContentReader& read) {
            // Counted here because the library's limit covers neither chunked nor compressed bodies.
            Request request{.method = Request::Method::Post};
            const bool complete = read([&request](const char* data, std::size_t length) {
                request.body.append(data, length);
                return request.body.size() <= MaxRequestBytes;
            });
            if (complete) {
                Answer(serve(http, std::move(request)), response);
            } else {
                RefuseAndClose({StatusCode::InvalidArgument, "The request is too large or incomplete"}, response);
            }
        });

    server->set_error_handler([](const httplib::Request& /*http*/, httplib::Response& response) {
        if (response.body.empty()) {
            Answer(Reply::FromError({StatusCode::InvalidArgument, "The request is malformed"}), response);
        }
    });
    if (options.logsRequests) server->set_logger(LogRequest);
}

std::string HttpServer::Scheme() const {
    return options.certificateFile.empty() ? "http" : "https";
}

}  // namespace Tessal
