#include "backend/http/HttpServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>

#include "base/Log.h"
#include "protocol/Url.h"

namespace Tessal {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t MaxPathBytes = 1024;
/// Request line and headers together; a reset link's query is the longest that the game sends.
constexpr std::size_t MaxHeaderBytes = std::size_t{16} << 10;
/// A long-lived connection is closed now and then, so that a balancer can spread the load again.
constexpr int RequestsPerConnection = 1000;
constexpr std::size_t ReadBytes = std::size_t{16} << 10;
/// How long a refused request's remains are read, so that the refusal is not lost to a reset.
constexpr auto LingerTime = 1s;
constexpr auto RefusalLogInterval = 10s;
constexpr int AcceptsAtOnce = 256;

using Clock = std::chrono::steady_clock;
using Parser = http::request_parser<http::string_body>;

const auto UseAwaitable = asio::use_awaitable;

/// The answer to a request that the handler never sees.
Reply Refusal(std::string_view message) {
    return Reply::FromError({StatusCode::InvalidArgument, std::string(message)});
}

/// "%2F" to "/", as routes and file names are compared decoded. "+" stays itself in a path.
std::string DecodePath(std::string_view target) {
    return Url::Decode(target.substr(0, target.find('?')));
}

bool IsParseError(const ErrorCode& error) {
    static const auto& category = http::make_error_code(http::error::bad_method).category();
    return error.category() == category && error != http::error::end_of_stream && error != http::error::partial_message;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

void LogRequest(const std::string& address, std::string_view method, std::string_view path, const Reply& reply) {
    // The query is left out, since a reset link has its secret there.
    constexpr std::size_t MaxShown = 200;
    std::string line = fmt::format("{} {}", method, path).substr(0, MaxShown);
    std::ranges::replace_if(line, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
    Log::Info("{} {} {} {}", address, line, reply.status, reply.body.size());
}

std::string AddressOf(const tcp::socket& socket) {
    ErrorCode error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error) return {};
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address.to_string();
}

asio::ssl::context MakeTlsContext(const HttpServerOptions& options) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    try {
        context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                            asio::ssl::context::no_sslv3 | asio::ssl::context::single_dh_use);
        if (SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION) != 1) {
            throw std::runtime_error("TLS 1.2 is not available");
        }
        context.use_certificate_chain_file(options.certificateFile.string());
        context.use_private_key_file(options.privateKeyFile.string(), asio::ssl::context::pem);
    } catch (const std::exception&) {
        throw std::runtime_error(fmt::format("Could not use the certificate {} with the key {}",
                                             options.certificateFile.string(), options.privateKeyFile.string()));
    }
    return context;
}

std::optional<tcp::endpoint> Resolve(const HttpServerOptions& options) {
    constexpr int HighestPort = 65535;
    if (options.port < 0 || options.port > HighestPort) return std::nullopt;
    ErrorCode error;
    const asio::ip::address address = asio::ip::make_address(options.host, error);
    if (!error) return tcp::endpoint(address, static_cast<unsigned short>(options.port));
    asio::io_context context;
    tcp::resolver resolver(context);
    const auto found = resolver.resolve(options.host, std::to_string(options.port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || found.empty()) return std::nullopt;
    return found.begin()->endpoint();
}

/// A 503, which the game retries later as it would an outage, keeping its writes.
Reply Busy() {
    Reply reply = Reply::FromError({StatusCode::Unavailable, "The server is busy; try again"});
    reply.status = 503;
    return reply;
}

/// A share of the bytes that every body and reply may hold in all, given back when it goes.
class MemoryShare {
public:
    explicit MemoryShare(std::atomic<std::size_t>& inUse, std::size_t budget) : inUse(inUse), budget(budget) {}
    MemoryShare(const MemoryShare&) = delete;
    MemoryShare& operator=(const MemoryShare&) = delete;
    ~MemoryShare() { inUse -= held; }

    /// Grows the share to `bytes`. False, and the share unchanged, when that would pass the budget.
    bool GrowTo(std::size_t bytes) {
        if (bytes <= held) return true;
        const std::size_t more = bytes - held;
        std::size_t current = inUse.load();
        do {
            if (current > budget || more > budget - current) return false;
        } while (!inUse.compare_exchange_weak(current, current + more));
        held = bytes;
        return true;
    }

    /// Counts `bytes` that are held already, such as a reply that has been made, even past the budget.
    void Hold(std::size_t bytes) {
        if (bytes <= held) return;
        inUse += bytes - held;
        held = bytes;
    }

private:
    std::atomic<std::size_t>& inUse;
    std::size_t budget;
    std::size_t held = 0;
};

/// What a connection shares with the server, so that `Stop` can close it while it waits for a request.
class Connection {
public:
    virtual ~Connection() = default;
    /// On the connection's strand.
    virtual void CloseIfIdle() = 0;
};

}  // namespace

struct HttpServer::State : std::enable_shared_from_this<HttpServer::State> {
    explicit State(HttpServerOptions serverOptions)
        : options(std::move(serverOptions)), io(static_cast<int>(options.ioThreads)), acceptor(asio::make_strand(io)) {
        if (!options.certificateFile.empty()) tls.emplace(MakeTlsContext(options));
        const std::optional<tcp::endpoint> endpoint = Resolve(options);
        ErrorCode error = endpoint ? ErrorCode() : asio::error::host_not_found;
        // SO_REUSEADDR lets a restart take the port at once; on Linux it does not let two servers share it.
        if (!error) acceptor.open(endpoint->protocol(), error);
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(*endpoint, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (!error) acceptor.non_blocking(true, error);
        if (error) throw std::runtime_error(fmt::format("Could not listen on {}:{}", options.host, options.port));
        options.port = acceptor.local_endpoint().port();
    }

    std::string Scheme() const { return tls ? "https" : "http"; }

    void Start(Handler requestHandler) {
        handler = std::move(requestHandler);
        workers.emplace(options.numThreads);
        work.emplace(io.get_executor());
        asio::co_spawn(acceptor.get_executor(), Accept(shared_from_this()), asio::detached);
        for (std::size_t i = 0; i < std::max<std::size_t>(options.ioThreads, 1); ++i) {
            ioThreads.emplace_back([this] { io.run(); });
        }
    }

    void Stop() {
        if (ioThreads.empty()) return;
        stopping = true;
        asio::post(acceptor.get_executor(), [this] {
            ErrorCode ignored;
            acceptor.close(ignored);
        });
        std::unique_lock lock(mutex);
        for (const std::shared_ptr<Connection>& connection : connections) connection->CloseIfIdle();
        allClosed.wait(lock, [this] { return connections.empty() && !accepting; });
        lock.unlock();
        // The threads return once the last connection's remains are done with.
        work.reset();
        for (std::thread& thread : ioThreads) thread.join();
        ioThreads.clear();
        workers->join();
    }

    static asio::awaitable<void> Accept(std::shared_ptr<State> self);
    void Admit(tcp::socket socket);
    void Release(const std::shared_ptr<Connection>& connection, const std::string& address);

    HttpServerOptions options;
    asio::io_context io;
    std::optional<asio::ssl::context> tls;
    tcp::acceptor acceptor;
    std::optional<asio::thread_pool> workers;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<std::thread> ioThreads;
    Handler handler;
    std::atomic<bool> stopping = false;
    /// Bytes of the bodies and replies that connections hold, against `maxBodyMemory`.
    std::atomic<std::size_t> bodyMemory = 0;

    std::mutex mutex;
    std::condition_variable allClosed;
    bool accepting = true;
    std::unordered_set<std::shared_ptr<Connection>> connections;
    std::unordered_map<std::string, std::size_t> perAddress;
    Clock::time_point lastRefusalLogged{};
    std::size_t refusedSinceLogged = 0;
};

namespace {

using State = HttpServer::State;

struct RequestLine {
    std::string address;
    std::string method;
    std::string path;
};

Reply Handle(const HttpServer::Handler& handler, const Request& request) {
    try {
        return handler(request);
    } catch (const CloudError& error) {
        return Reply::FromError(error);
    } catch (const std::exception& error) {
        Log::Error("A request failed: {}", error.what());
        return Reply::FromError({StatusCode::Internal, "The server failed"});
    }
}

/// Runs the handler on a worker, and logs there too, so that the I/O threads never block.
asio::awaitable<Reply> HandleOnWorker(const HttpServer::Handler& handler, const Request& request,
                                      const std::optional<RequestLine>& line) {
    Reply reply = Handle(handler, request);
    if (line) LogRequest(line->address, line->method, line->path, reply);
    co_return reply;
}

template <class Stream>
class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool IsTls = !std::is_same_v<Stream, beast::tcp_stream>;

    Session(std::shared_ptr<State> server, tcp::socket socket, std::string address)
        : server(std::move(server)), address(std::move(address)), stream(MakeStream(std::move(socket))) {}

    auto Executor() { return stream.get_executor(); }

    void CloseIfIdle() override {
        asio::post(stream.get_executor(), [self = this->shared_from_this()] {
            if (self->idle) beast::get_lowest_layer(self->stream).cancel();
        });
    }

    static asio::awaitable<void> Run(std::shared_ptr<Session> self) {
        try {
            co_await self->Serve();
        } catch (const std::exception& error) {
            Log::Warning("A connection from {} failed: {}", self->address, error.what());
        }
        ErrorCode ignored;
        beast::get_lowest_layer(self->stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(self->stream).close();
        self->server->Release(self, self->address);
    }

private:
    Stream MakeStream(tcp::socket socket) {
        if constexpr (IsTls) {
            return Stream(std::move(socket), *server->tls);
        } else {
            return Stream(std::move(socket));
        }
    }

    auto& Lowest() { return beast::get_lowest_layer(stream); }

    asio::awaitable<void> Serve() {
        const HttpServerOptions& options = server->options;
        ErrorCode error;
        Lowest().socket().set_option(tcp::no_delay(true), error);
        Lowest().expires_after(options.headerTimeout);
        if constexpr (IsTls) {
            idle = true;
            if (server->stopping) co_return;
            co_await stream.async_handshake(asio::ssl::stream_base::server, asio::redirect_error(UseAwaitable, error));
            idle = false;
            if (error) co_return;
        }
        for (int served = 0; served < RequestsPerConnection; ++served) {
            if (served > 0 && buffer.size() == 0) Lowest().expires_after(options.idleTimeout);
            if (buffer.size() == 0 && !co_await AwaitRequest()) break;
            if (served > 0) Lowest().expires_after(options.headerTimeout);
            const bool isLast = served + 1 == RequestsPerConnection;
            if (!co_await ServeRequest(isLast)) break;
        }
        if constexpr (IsTls) {
            Lowest().expires_after(LingerTime);
            co_await stream.async_shutdown(asio::redirect_error(UseAwaitable, error));
        }
    }

    /// Waits for the first byte of a request. False when the connection is to be closed.
    asio::awaitable<bool> AwaitRequest() {
        if (server->stopping) co_return false;
        ErrorCode error;
        idle = true;
        const std::size_t received =
            co_await stream.async_read_some(buffer.prepare(ReadBytes), asio::redirect_error(UseAwaitable, error));
        idle = false;
        buffer.commit(received);
        co_return !error;
    }

    /// Reads, handles and answers one request. False when the connection is to be closed.
    asio::awaitable<bool> ServeRequest(bool isLast) {
        const HttpServerOptions& options = server->options;
        Parser parser;
        parser.header_limit(MaxHeaderBytes);
        parser.body_limit(MaxRequestBytes);
        ErrorCode error;
        co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(UseAwaitable, error));
        if (error) {
            // A client that is past its deadline or gone gets no answer.
            const auto& line = parser.get();
            const std::string_view method = line.method_string().empty() ? "-" : line.method_string();
            const std::string path = line.target().empty() ? "-" : DecodePath(line.target());
            if (error == http::error::body_limit) {
                co_await Refuse(Refusal("The request is too large or incomplete"), method, path);
            } else if (IsParseError(error)) {
                co_await Refuse(Refusal("The request is malformed"), method, path);
            }
            co_return false;
        }

        const auto& header = parser.get();
        const std::string_view target = header.target();
        const std::string path = DecodePath(target);
        const std::string_view method = header.method_string();
        const bool hasLength = header.count(http::field::content_length) > 0;
        const bool hasEncoding = header.count(http::field::transfer_encoding) > 0;
        const bool hasBody = hasLength || hasEncoding;
        const auto isMethod = [&header](http::verb verb) { return header.method() == verb; };

        // A body whose length two headers could give differently is how one request is smuggled inside another.
        if ((hasLength && hasEncoding) || (hasEncoding && !parser.chunked())) {
            co_await Refuse(Refusal("The request is malformed"), method, path);
            co_return false;
        }
        if (path.size() > MaxPathBytes ||
            StartsWithIgnoringCase(header[http::field::content_type], "multipart/form-data")) {
            co_await Refuse(Refusal("The request is malformed"), method, path);
            co_return false;
        }
        Request request;
        // Held until the reply has been written, however the request ends.
        MemoryShare memory(server->bodyMemory, options.maxBodyMemory);
        if (isMethod(http::verb::post) && hasBody) {
            request.method = Request::Method::Post;
            // A declared length, no more than the body limit, is counted whole before any of it is read, as the
            // parser makes room for all of it at once.
            if (const auto length = parser.content_length();
                length && !memory.GrowTo(static_cast<std::size_t>(*length))) {
                co_await Refuse(Busy(), method, path);
                co_return false;
            }
            if (StartsWithIgnoringCase(header[http::field::expect], "100-continue")) {
                http::response<http::empty_body> goOn{http::status::continue_, header.version()};
                Lowest().expires_after(options.bodyTimeout);
                co_await http::async_write(stream, goOn, asio::redirect_error(UseAwaitable, error));
                if (error) co_return false;
            }
            Lowest().expires_after(options.bodyTimeout);
            // A chunked body is counted as it grows.
            while (!error && !parser.is_done()) {
                co_await http::async_read_some(stream, buffer, parser, asio::redirect_error(UseAwaitable, error));
                if (!memory.GrowTo(parser.get().body().size())) {
                    co_await Refuse(Busy(), method, path);
                    co_return false;
                }
            }
            if (error == http::error::body_limit || (error && IsParseError(error))) {
                co_await Refuse(Refusal("The request is too large or incomplete"), method, path);
                co_return false;
            }
            if (error) co_return false;
        } else if (!(isMethod(http::verb::get) || isMethod(http::verb::head)) || hasBody) {
            co_await Refuse(Refusal("Only a GET without a body or a POST with one is served"), method, path);
            co_return false;
        }

        const auto& message = parser.get();
        request.origin = options.publicOrigin.empty()
                             ? server->Scheme() + "://" + std::string(message[http::field::host])
                             : options.publicOrigin;
        request.path = path + std::string(target.substr(std::min(target.find('?'), target.size())));
        request.authorization = message[http::field::authorization];
        request.peerAddress = address;
        request.body = std::move(parser.get().body());
        const bool keepsAlive = message.keep_alive() && !isLast;
        const bool isHead = isMethod(http::verb::head);
        const unsigned version = message.version();
        const std::string methodName(method);

        const std::optional<RequestLine> logged =
            options.logsRequests ? std::optional<RequestLine>({address, methodName, path}) : std::nullopt;
        Reply reply =
            co_await asio::co_spawn(*server->workers, HandleOnWorker(server->handler, request, logged), UseAwaitable);
        memory.Hold(reply.body.size());
        const bool stays = keepsAlive && !server->stopping;
        if (!co_await Answer(std::move(reply), version, stays, isHead)) co_return false;
        co_return stays;
    }

    /// Ranges and compression are never offered: the game asks for neither.
    asio::awaitable<bool> Answer(Reply reply, unsigned version, bool staysOpen, bool isHead) {
        http::response<http::string_body> response;
        response.version(version);
        response.result(static_cast<unsigned>(reply.status));
        if (!reply.contentType.empty()) response.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) response.set(name, value);
        response.set(http::field::cache_control, "no-store");
        response.set("X-Content-Type-Options", "nosniff");
        response.keep_alive(staysOpen);
        response.content_length(reply.body.size());
        if (!isHead) response.body() = std::move(reply.body);
        Lowest().expires_after(server->options.bodyTimeout);
        ErrorCode error;
        co_await http::async_write(stream, response, asio::redirect_error(UseAwaitable, error));
        co_return !error;
    }

    /// Answers a request whose body is left unread, then closes, so that its remains are not taken for a request.
    asio::awaitable<void> Refuse(const Reply& reply, std::string_view method, std::string_view path) {
        const std::string shownMethod(method);
        const std::string shownPath(path);
        if (server->options.logsRequests) LogRequest(address, shownMethod, shownPath, reply);
        constexpr unsigned Http11 = 11;
        if (!co_await Answer(reply, Http11, false, false)) co_return;
        if constexpr (!IsTls) {
            // Closing with unread bytes would send a reset, which can reach the client before the refusal.
            ErrorCode error;
            Lowest().socket().shutdown(tcp::socket::shutdown_send, error);
            Lowest().expires_after(LingerTime);
            while (!error) {
                buffer.clear();
                co_await stream.async_read_some(buffer.prepare(ReadBytes), asio::redirect_error(UseAwaitable, error));
            }
        }
    }

    std::shared_ptr<State> server;
    std::string address;
    Stream stream;
    /// Enough for the longest headers; a body passes through it to the parser.
    beast::flat_buffer buffer{MaxHeaderBytes + 2 * ReadBytes};
    /// Whether the connection waits for a request, which a stop ends. On the strand only.
    bool idle = false;
};

}  // namespace

asio::awaitable<void> State::Accept(std::shared_ptr<State> self) {
    asio::steady_timer pause(self->acceptor.get_executor());
    while (true) {
        ErrorCode error;
        tcp::socket socket = co_await self->acceptor.async_accept(asio::make_strand(self->io),
                                                                  asio::redirect_error(UseAwaitable, error));
        if (self->stopping || error == asio::error::operation_aborted || !self->acceptor.is_open()) break;
        if (error) {
            // Out of files, most likely: the connections that are served make room.
            Log::Warning("Could not accept a connection: {}", error.message());
            pause.expires_after(100ms);
            co_await pause.async_wait(asio::redirect_error(UseAwaitable, error));
            continue;
        }
        self->Admit(std::move(socket));
        // One accept a turn of the event loop would keep a crowd that connects at once waiting for seconds.
        for (int more = 0; more < AcceptsAtOnce && !error; ++more) {
            tcp::socket next = self->acceptor.accept(asio::make_strand(self->io), error);
            if (!error) self->Admit(std::move(next));
        }
    }
    const std::lock_guard lock(self->mutex);
    self->accepting = false;
    self->allClosed.notify_all();
}

void State::Admit(tcp::socket socket) {
    std::string address = AddressOf(socket);
    std::shared_ptr<Connection> connection;
    {
        const std::lock_guard lock(mutex);
        std::size_t& fromAddress = perAddress[address];
        if (connections.size() >= options.maxConnections || fromAddress >= options.maxConnectionsPerAddress) {
            if (fromAddress == 0) perAddress.erase(address);
            ++refusedSinceLogged;
            if (Clock::now() - lastRefusalLogged >= RefusalLogInterval) {
                Log::Warning(
                    "Refusing connections: {} since the last report, the last from {} ({} open in all, {} from "
                    "that address)",
                    refusedSinceLogged, address, connections.size(), fromAddress);
                lastRefusalLogged = Clock::now();
                refusedSinceLogged = 0;
            }
            ErrorCode ignored;
            socket.close(ignored);
            return;
        }
        ++fromAddress;
        if (tls) {
            connection = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(shared_from_this(),
                                                                                         std::move(socket), address);
        } else {
            connection = std::make_shared<Session<beast::tcp_stream>>(shared_from_this(), std::move(socket), address);
        }
        connections.insert(connection);
    }
    if (tls) {
        using Tls = Session<beast::ssl_stream<beast::tcp_stream>>;
        auto session = std::static_pointer_cast<Tls>(connection);
        asio::co_spawn(session->Executor(), Tls::Run(session), asio::detached);
    } else {
        using Plain = Session<beast::tcp_stream>;
        auto session = std::static_pointer_cast<Plain>(connection);
        asio::co_spawn(session->Executor(), Plain::Run(session), asio::detached);
    }
}

void State::Release(const std::shared_ptr<Connection>& connection, const std::string& address) {
    const std::lock_guard lock(mutex);
    connections.erase(connection);
    if (const auto found = perAddress.find(address); found != perAddress.end() && --found->second == 0) {
        perAddress.erase(found);
    }
    if (connections.empty()) allClosed.notify_all();
}

HttpServer::HttpServer(HttpServerOptions options) : state(std::make_shared<State>(std::move(options))) {}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Start(Handler handler) {
    state->Start(std::move(handler));
}

void HttpServer::Stop() {
    state->Stop();
}

std::string HttpServer::Origin() const {
    const HttpServerOptions& options = state->options;
    if (!options.publicOrigin.empty()) return options.publicOrigin;
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", state->Scheme(), isIpv6 ? "[" + options.host + "]" : options.host, options.port);
}

}  // namespace Tessal
