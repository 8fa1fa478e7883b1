#include "backend/http/HttpServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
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
#include <fmt/format.h>
#include <openssl/err.h>

#include "backend/Allowance.h"
#include "backend/ReplyRoom.h"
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
/// What a connection reads while it waits, so that a waiting connection holds little.
constexpr std::size_t IdleReadBytes = 1024;
/// How long a refused request's remains are read, so that the refusal is not lost to a reset.
constexpr auto LingerTime = 1s;
constexpr auto TallyInterval = 10s;
constexpr int AcceptsAtOnce = 256;
/// What one address may hold of the bodies' and replies' memory.
constexpr std::size_t AddressShare = 8;
/// What may be held past the memory of bodies and replies, for a moment, while the requests of the addresses that hold
/// the most are cut off to make room.
constexpr std::size_t Overdraft = 16;
/// What a TLS connection holds while a request's headers come, beyond the buffer that they go to: a record's
/// ciphertext, a copy of it on its way, and the session. 78 KB in all were measured, with headers just short of their
/// bound in a record never finished.
constexpr std::size_t TlsReadingBytes = std::size_t{64} << 10;
/// A request whose headers would pass the memory of bodies and replies, or its address's share of it.
const ErrorCode HeaderPastShare = asio::error::no_buffer_space;
/// Headers that have been coming for longer than an honest client takes may be closed for a newcomer at the bound.
constexpr auto SlowHeaders = 2s;
/// How long a stop waits for the connections that it closed by force.
constexpr auto ForcedStopTime = 2s;

using Clock = std::chrono::steady_clock;

/// The largest body that each route's honest request needs, so that no other route is sent one that large.
std::size_t BodyLimitOf(std::string_view path) {
    constexpr std::size_t KiB = 1024;
    // The game sends one batch of at most 4 MiB alone; a commit may hold 32 batches in all, which the backend checks
    // itself, saying which bound a batch passed.
    if (path == Endpoint::Commit) return MaxRequestBytes;
    if (path == Endpoint::GetDocument || path == Endpoint::QueryDocuments ||
        path.starts_with(Endpoint::FunctionPrefix)) {
        return 64 * KiB;
    }
    // Sign-up, sign-in, a reset and the reset form: an address, a password or a code.
    return 16 * KiB;
}

/// A string body that grows as its bytes arrive, where beast's own would take room for a declared length at once.
struct GrowingBody {
    using value_type = std::string;

    static std::uint64_t size(const value_type& body) { return body.size(); }

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : body(body) {}

        void init(const boost::optional<std::uint64_t>& length, ErrorCode& error) {
            declared = length.value_or(0);
            error = {};
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, ErrorCode& error) {
            const std::size_t extra = asio::buffer_size(buffers);
            const std::size_t size = body.size();
            if (size + extra > body.capacity()) {
                // Doubling, but never past a declared length that is not yet proven.
                std::size_t room = std::max(size + extra, 2 * body.capacity());
                if (declared >= size + extra) room = std::min<std::size_t>(room, declared);
                body.reserve(room);
            }
            body.resize(size + extra);
            error = {};
            return asio::buffer_copy(asio::buffer(body.data() + size, extra), buffers);
        }

        void finish(ErrorCode& error) { error = {}; }

    private:
        value_type& body;
        std::uint64_t declared = 0;
    };
};

using Parser = http::request_parser<GrowingBody>;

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
        // A connection that waits gives its record buffers back until its next record.
        SSL_CTX_set_mode(context.native_handle(), SSL_MODE_RELEASE_BUFFERS);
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

/// TLS on a TCP stream, through OpenSSL's memory buffers, which are given back whenever the connection waits for its
/// next request: an idle connection holds its session and no record buffers.
class TlsStream {
public:
    using executor_type = beast::tcp_stream::executor_type;
    using next_layer_type = beast::tcp_stream;

    TlsStream(tcp::socket socket, asio::ssl::context& context)
        : next(std::move(socket)), ssl(SSL_new(context.native_handle())) {
        if (ssl == nullptr) throw std::runtime_error("Could not start a TLS session");
        SSL_set_accept_state(ssl);
        GiveBuffersBack();
    }
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;
    ~TlsStream() { SSL_free(ssl); }

    executor_type get_executor() { return next.get_executor(); }
    next_layer_type& next_layer() { return next; }

    /// Between requests, when nothing that was received waits to be decrypted.
    void GiveBuffersBack() {
        if (BIO* in = SSL_get_rbio(ssl); in == nullptr || BIO_ctrl_pending(in) == 0) {
            SSL_set0_rbio(ssl, BIO_new(BIO_s_mem()));
        }
        if (BIO* out = SSL_get_wbio(ssl); out == nullptr || BIO_ctrl_pending(out) == 0) {
            SSL_set0_wbio(ssl, BIO_new(BIO_s_mem()));
        }
    }

    template <class Token>
    auto async_handshake(Token&& token) {
        return Run([](SSL* session, std::size_t&) { return Result(session, SSL_do_handshake(session)); },
                   std::forward<Token>(token));
    }

    /// Sends close_notify without waiting for the client's.
    template <class Token>
    auto async_shutdown(Token&& token) {
        return Run(
            [](SSL* session, std::size_t&) {
                const int result = SSL_shutdown(session);
                return result >= 0 ? SSL_ERROR_NONE : SSL_get_error(session, result);
            },
            std::forward<Token>(token));
    }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        const asio::mutable_buffer into = beast::buffers_front(buffers);
        return Run(
            [into](SSL* session, std::size_t& done) {
                if (into.size() == 0) return SSL_ERROR_NONE;
                return Result(session, SSL_read_ex(session, into.data(), into.size(), &done));
            },
            std::forward<Token>(token));
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        const asio::const_buffer from = beast::buffers_front(buffers);
        return Run(
            [from](SSL* session, std::size_t& done) {
                // A large reply goes a part at a time, so that its ciphertext is never held whole.
                constexpr std::size_t MostAtOnce = std::size_t{64} << 10;
                if (from.size() == 0) return SSL_ERROR_NONE;
                return Result(session, SSL_write_ex(session, from.data(), std::min(from.size(), MostAtOnce), &done));
            },
            std::forward<Token>(token));
    }

private:
    static int Result(SSL* session, int result) {
        return result == 1 ? SSL_ERROR_NONE : SSL_get_error(session, result);
    }

    /// Calls `step` until it is done, sending what it leaves to send and reading what it asks for.
    template <class Step>
    struct Operation {
        TlsStream& stream;
        Step step;
        std::vector<unsigned char> data{};
        std::size_t done = 0;
        int outcome = -1;
        bool hasRead = false;
        bool isWriting = false;

        template <class Self>
        void operator()(Self& self, ErrorCode error = {}, std::size_t received = 0) {
            if (error) return self.complete(error, 0);
            if (std::exchange(isWriting, false)) received = 0;
            if (received > 0) {
                BIO_write(SSL_get_rbio(stream.ssl), data.data(), static_cast<int>(received));
                hasRead = true;
            }
            if (outcome == -1 || outcome == SSL_ERROR_WANT_READ) {
                ERR_clear_error();
                outcome = step(stream.ssl, done);
            }
            // What the step wrote goes out first, whether or not it is done.
            BIO* out = SSL_get_wbio(stream.ssl);
            if (const std::size_t pending = BIO_ctrl_pending(out); pending > 0) {
                data.resize(pending);
                BIO_read(out, data.data(), static_cast<int>(pending));
                isWriting = true;
                return asio::async_write(stream.next, asio::buffer(data), std::move(self));
            }
            switch (outcome) {
                case SSL_ERROR_NONE: return self.complete({}, done);
                case SSL_ERROR_WANT_READ: {
                    // A wait for the next request holds a small buffer; a record under way, a whole one.
                    constexpr std::size_t Waiting = 512;
                    constexpr std::size_t Record = 17 * 1024;
                    data.resize(hasRead ? Record : Waiting);
                    return stream.next.async_read_some(asio::buffer(data), std::move(self));
                }
                case SSL_ERROR_ZERO_RETURN: return self.complete(asio::error::eof, 0);
                default: return self.complete(asio::error::connection_reset, 0);
            }
        }
    };

    template <class Step, class Token>
    auto Run(Step step, Token&& token) {
        return asio::async_compose<Token, void(ErrorCode, std::size_t)>(Operation<Step>{*this, std::move(step)}, token,
                                                                        next);
    }

    beast::tcp_stream next;
    SSL* ssl;
};

/// A 503, which the game retries later as it would an outage, keeping its writes.
Reply Busy() {
    Reply reply = Reply::FromError({StatusCode::Unavailable, "The server is busy; try again"});
    reply.status = 503;
    return reply;
}

/// Counts what may come in floods, and says so in the log at most every 10 s.
class Tally {
public:
    explicit Tally(std::string what) : what(std::move(what)) {}

    void Add(std::string_view address, std::string_view detail = {}) {
        const std::lock_guard lock(mutex);
        ++count;
        const Clock::time_point now = Clock::now();
        if (now - lastLogged < TallyInterval) return;
        Log::Warning("{}: {} since the last report, the last from {}{}", what, count, address, detail);
        lastLogged = now;
        count = 0;
    }

private:
    const std::string what;
    std::mutex mutex;
    Clock::time_point lastLogged{};
    std::size_t count = 0;
};

/// What a connection shares with the server, so that a stop or a newcomer can close it while it waits, and a request
/// that is short of memory can cut it off.
class Connection {
public:
    virtual ~Connection() = default;

    /// Cancels what the connection awaits, on its strand: `partial` ends a wait for the next request alone,
    /// `terminal` whatever it does.
    virtual void Cancel(asio::cancellation_type type) = 0;

    /// When it began to wait for its next request, or 0 while it has one.
    std::atomic<Clock::rep> idleSince = 0;
    /// When its TLS handshake or its request's headers began to come, or 0 when they are not coming.
    std::atomic<Clock::rep> headersSince = 0;
    /// Set before a newcomer cancels its wait, so that it closes at its next wait if it was not waiting then.
    std::atomic<bool> isEvicted = false;
    /// What its request holds of the memory of bodies and replies.
    std::atomic<std::size_t> held = 0;
    /// Set, under the server's mutex, when it is cut off to make room, with what it held then, which is counted as
    /// soon to come back until it does.
    std::atomic<bool> isCut = false;
    std::atomic<std::size_t> cutBytes = 0;
};

/// What one address holds: an IPv4 address, or an IPv6 address by its /64, which one subscriber is given whole, as
/// the rates count them.
struct Peer {
    std::string block;
    /// Under the server's mutex.
    std::size_t connections = 0;
    std::unordered_set<Connection*> members;
    std::atomic<std::size_t> memory = 0;
    /// What its connections that are being cut off still hold.
    std::atomic<std::size_t> beingCut = 0;
};

/// The bytes that every body, header and reply may hold in all.
struct MemoryPool {
    explicit MemoryPool(std::size_t budget) : budget(budget) {}

    const std::size_t budget;
    std::atomic<std::size_t> inUse = 0;
    /// What the connections that are being cut off still hold, which comes back in a moment.
    std::atomic<std::size_t> beingCut = 0;
    /// Cuts off requests of the addresses that hold more than `taker` would with `wouldHold`, the largest first, until
    /// they give back `bytes`. False when fewer of them hold that much.
    std::function<bool(const Peer& taker, std::size_t wouldHold, std::size_t bytes)> cut;
    /// The server's, under which `cut` marks what it cuts.
    std::mutex* mutex = nullptr;
};

/// A share of the bytes that every body and reply may hold, in all and from one address, given back when it goes. When
/// the memory is short, a request still takes its share so long as the addresses that hold more than its own would
/// are cut off to give back as much: many addresses that each take a large piece, or never take their replies, cannot
/// keep a small request of another address out.
class MemoryShare {
public:
    MemoryShare(MemoryPool& pool, Peer& peer, Connection& connection)
        : pool(pool), peer(peer), connection(connection), share(pool.budget / AddressShare) {}
    MemoryShare(const MemoryShare&) = delete;
    MemoryShare& operator=(const MemoryShare&) = delete;
    ~MemoryShare() {
        pool.inUse -= held;
        peer.memory -= held;
        // Before it looks whether it was cut, so that a cut that comes meanwhile sees nothing to count.
        connection.held = 0;
        if (connection.isCut) Uncount();
    }

    /// Whether a new request may start: its address's share is not spent, and there is room for it.
    bool HasRoom() {
        return !connection.isCut && peer.memory.load() < share && (pool.inUse.load() < pool.budget || IsMadeRoomFor(1));
    }

    /// Whether its connection has been cut off, or replies made meanwhile have spent its address's share.
    bool IsSpent() const { return connection.isCut || peer.memory.load() > share; }

    /// Grows the share to `bytes`. False, and the share unchanged, when that would pass the address's share, or the
    /// memory in all with no room to be made.
    bool GrowTo(std::size_t bytes) {
        if (connection.isCut) return false;
        if (bytes <= held) return true;
        const std::size_t more = bytes - held;
        if (!Take(peer.memory, share, more)) return false;
        if (!Take(pool.inUse, pool.budget, more) &&
            !(IsMadeRoomFor(more) && Take(pool.inUse, pool.budget + pool.budget / Overdraft, more))) {
            peer.memory -= more;
            return false;
        }
        held = bytes;
        connection.held = bytes;
        return true;
    }

    /// Gives back what it holds past `bytes`, or grows to it as `GrowTo` does.
    bool SetTo(std::size_t bytes) {
        if (bytes >= held) return GrowTo(bytes);
        const std::size_t less = held - bytes;
        pool.inUse -= less;
        peer.memory -= less;
        held = bytes;
        connection.held = bytes;
        return true;
    }

    std::size_t Held() const { return held; }

    /// Counts `bytes` that are held already, such as a refusal that has been made, even past the bounds.
    void Hold(std::size_t bytes) {
        if (bytes <= held) return;
        pool.inUse += bytes - held;
        peer.memory += bytes - held;
        held = bytes;
        connection.held = bytes;
    }

    std::string Describe() const {
        constexpr std::size_t KiB = 1024;
        return fmt::format(" ({} KiB held in all, {} KiB by that address)", pool.inUse.load() / KiB,
                           peer.memory.load() / KiB);
    }

private:
    static bool Take(std::atomic<std::size_t>& inUse, std::size_t bound, std::size_t more) {
        std::size_t current = inUse.load();
        do {
            if (current > bound || more > bound - current) return false;
        } while (!inUse.compare_exchange_weak(current, current + more));
        return true;
    }

    /// When `more` would pass the memory in all: whether what is being cut off gives it back, or can be made to.
    bool IsMadeRoomFor(std::size_t more) {
        const std::size_t wanted = pool.inUse.load() + more;
        if (wanted <= pool.budget) return true;
        const std::size_t past = wanted - pool.budget;
        const std::size_t coming = pool.beingCut.load();
        return past <= coming || pool.cut(peer, peer.memory.load() + more, past - coming);
    }

    /// What it held when it was cut off has come back, or is about to. Under the server's mutex, so that the cut has
    /// counted it first.
    void Uncount() {
        const std::lock_guard lock(*pool.mutex);
        const std::size_t cut = connection.cutBytes.exchange(0);
        pool.beingCut -= cut;
        peer.beingCut -= cut;
    }

    MemoryPool& pool;
    Peer& peer;
    Connection& connection;
    std::size_t share;
    std::size_t held = 0;
};

/// Hands requests to the workers by address: at most `perAddress` of one address's run at once, the rest wait in that
/// address's own line, and a worker that comes free goes to the address that has waited longest for one. So many
/// requests from one address never delay another's. The lock is held only to take or give back a turn, never while a
/// request is handled.
class WorkerTurns {
public:
    using Job = std::function<void()>;

    WorkerTurns(asio::thread_pool& workers, std::size_t workerCount, std::size_t perAddress)
        : workers(workers),
          workerCount(std::max<std::size_t>(workerCount, 1)),
          perAddress(std::max<std::size_t>(perAddress, 1)) {}

    /// Runs `job` on a worker in its address's turn. True when it waits because its address has its share running.
    bool Add(const std::string& address, Job job) {
        std::unique_lock lock(mutex);
        Address& from = addresses[address];
        if (from.running < perAddress && running < workerCount) {
            ++from.running;
            ++running;
            lock.unlock();
            Post(address, std::move(job));
            return false;
        }
        from.waiting.push_back(std::move(job));
        const bool isAtShare = from.running >= perAddress;
        if (!isAtShare && !from.isInLine) Queue(address, from);
        return isAtShare;
    }

private:
    struct Address {
        std::size_t running = 0;
        std::deque<Job> waiting;
        /// Whether it is in `line`, waiting for any worker to come free.
        bool isInLine = false;
    };

    void Queue(const std::string& address, Address& from) {
        line.push_back(address);
        from.isInLine = true;
    }

    void Post(std::string address, Job job) {
        asio::post(workers, [this, address = std::move(address), job = std::move(job)] {
            try {
                job();
            } catch (const std::exception& error) {
                Log::Error("A request failed: {}", error.what());
            } catch (...) {
                Log::Error("A request failed");
            }
            Done(address);
        });
    }

    /// Gives back the turn of a job of `address`, and hands its worker to the address that has waited longest.
    void Done(const std::string& address) {
        std::unique_lock lock(mutex);
        --running;
        const auto finished = addresses.find(address);
        Address& from = finished->second;
        --from.running;
        if (!from.waiting.empty() && !from.isInLine) Queue(address, from);
        std::optional<std::pair<std::string, Job>> next;
        if (!line.empty()) {
            std::string turn = std::move(line.front());
            line.pop_front();
            Address& to = addresses.at(turn);
            to.isInLine = false;
            Job job = std::move(to.waiting.front());
            to.waiting.pop_front();
            ++to.running;
            ++running;
            if (!to.waiting.empty() && to.running < perAddress) Queue(turn, to);
            next.emplace(std::move(turn), std::move(job));
        }
        if (from.running == 0 && from.waiting.empty()) addresses.erase(finished);
        lock.unlock();
        if (next) Post(std::move(next->first), std::move(next->second));
    }

    asio::thread_pool& workers;
    const std::size_t workerCount;
    const std::size_t perAddress;
    std::mutex mutex;
    std::size_t running = 0;
    std::unordered_map<std::string, Address> addresses;
    /// Addresses with requests waiting and fewer than `perAddress` running, the one that has waited longest first.
    std::deque<std::string> line;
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
        memory.cut = [this](const Peer& taker, std::size_t wouldHold, std::size_t bytes) {
            return CutFor(taker, wouldHold, bytes);
        };
        memory.mutex = &mutex;
    }

    std::string Scheme() const { return tls ? "https" : "http"; }

    void Start(Handler requestHandler) {
        handler = std::move(requestHandler);
        workers.emplace(options.numThreads);
        turns.emplace(*workers, options.numThreads, options.workersPerAddress);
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
        const auto allDone = [this] { return connections.empty() && !accepting; };
        std::unique_lock lock(mutex);
        for (const std::shared_ptr<Connection>& connection : connections) {
            connection->Cancel(asio::cancellation_type::partial);
        }
        bool isDone = allClosed.wait_for(lock, options.stopTimeout, allDone);
        if (!isDone) {
            Log::Warning("Closing {} connections whose requests are still under way", connections.size());
            for (const std::shared_ptr<Connection>& connection : connections) {
                connection->Cancel(asio::cancellation_type::terminal);
            }
            isDone = allClosed.wait_for(lock, ForcedStopTime, allDone);
        }
        lock.unlock();
        // The threads return once the last connection's remains are done with, or at once when some never end.
        work.reset();
        if (!isDone) io.stop();
        for (std::thread& thread : ioThreads) thread.join();
        ioThreads.clear();
        workers->join();
    }

    static asio::awaitable<void> Accept(std::shared_ptr<State> self);
    void Admit(tcp::socket socket);
    template <class Stream>
    void StartSession(tcp::socket socket, const std::string& address, const std::shared_ptr<Peer>& peer);
    /// Under the mutex, for a newcomer from `address`. False when no connection waits for a request or has been
    /// sending its headers for long.
    bool CloseLongestIdle(const std::string& address);
    void Release(const std::shared_ptr<Connection>& connection, const std::shared_ptr<Peer>& peer);
    /// Cuts off the requests that hold the most of the addresses that hold the most, more than `wouldHold`, until they
    /// give back `bytes`, as `MemoryPool::cut`.
    bool CutFor(const Peer& taker, std::size_t wouldHold, std::size_t bytes);

    HttpServerOptions options;
    asio::io_context io;
    std::optional<asio::ssl::context> tls;
    tcp::acceptor acceptor;
    /// Before the workers, so that it outlasts them.
    std::optional<WorkerTurns> turns;
    std::optional<asio::thread_pool> workers;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<std::thread> ioThreads;
    Handler handler;
    std::atomic<bool> stopping = false;
    /// Bytes of the bodies and replies that connections hold, against `maxBodyMemory`.
    MemoryPool memory{options.maxBodyMemory};
    /// Requests handed to the workers and not yet taken by one.
    std::atomic<std::size_t> waiting = 0;

    Tally refusedConnections{"Refusing connections"};
    Tally evictions{"Closing idle connections to admit new ones"};
    Tally refusedAsBusy{"Refusing requests as busy, past the memory for bodies and replies"};
    Tally slowBodies{"Cutting off bodies that come too slowly"};
    Tally fullQueue{"Refusing requests as busy, since too many wait for a worker"};
    Tally lateRequests{"Refusing requests that waited too long for a worker"};
    Tally heldBack{"Holding requests back for their turn, since their address has its share of the workers"};
    Tally cutOff{"Cutting off requests of the addresses that hold the most memory, to make room for others"};

    std::mutex mutex;
    std::condition_variable allClosed;
    bool accepting = true;
    std::unordered_set<std::shared_ptr<Connection>> connections;
    std::unordered_map<std::string, std::shared_ptr<Peer>> peers;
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
    } catch (...) {
        Log::Error("A request failed");
    }
    return Reply::FromError({StatusCode::Internal, "The server failed"});
}

/// What the connection can hold of the reply that a worker builds for it.
class ReplyHolder final : public ReplyRoom::Taker {
public:
    explicit ReplyHolder(MemoryShare& memory) : memory(memory) {}

    bool Takes(std::size_t bytes) override { return memory.GrowTo(std::max(bytes, memory.Held())); }

private:
    MemoryShare& memory;
};

/// Runs the handler on a worker, and logs there too, so that the I/O threads never block. Nothing for a request that
/// waited past `maxWait`, whose client has given up on it.
std::optional<Reply> Work(State& server, MemoryShare& memory, const Request& request,
                          const std::optional<RequestLine>& line, Clock::time_point handedOver) {
    --server.waiting;
    if (Clock::now() - handedOver > server.options.maxWait) {
        server.lateRequests.Add(request.peerAddress);
        return std::nullopt;
    }
    // Replies made meanwhile may have spent the address's share, as when many ask for a large one at once. The
    // connection waits for this meanwhile, so its share is this thread's alone.
    const std::size_t bodyBytes = memory.Held();
    Reply reply = Busy();
    if (!memory.IsSpent()) {
        // A large reply takes its share before it is built, so that one that could not be held is never built.
        ReplyHolder holder(memory);
        reply = Handle(server.handler, request);
    }
    // What the reply holds is its text's capacity, which may be twice its length; what was taken for it ahead of it
    // and not used is given back.
    if (!memory.SetTo(std::max(bodyBytes, reply.body.capacity()))) {
        server.refusedAsBusy.Add(request.peerAddress, memory.Describe());
        reply = Busy();
        memory.Hold(reply.body.size());
    }
    if (line) LogRequest(line->address, line->method, line->path, reply);
    return reply;
}

/// A request as read, before it is handled.
struct Incoming {
    Request request;
    std::string method;
    std::string path;
    unsigned version = 11;
    bool keepsAlive = false;
    bool isHead = false;
};

/// The answer to a request that the handler never sees, after which the connection closes.
struct Refused {
    Reply reply;
    std::string method;
    std::string path;
};

/// What reading a request gave: one to handle, one to refuse, or neither when the client has gone.
struct ReadOutcome {
    std::optional<Incoming> incoming;
    std::optional<Refused> refused;
};

enum class Next {
    KeepOpen,
    /// Closed from this side, after reading what the client has sent meanwhile.
    Close,
    /// The client has gone or is past a deadline.
    Drop,
};

template <class Stream>
class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool IsTls = std::is_same_v<Stream, TlsStream>;

    Session(std::shared_ptr<State> server, tcp::socket socket, std::string address, std::shared_ptr<Peer> peer)
        : server(std::move(server)),
          address(std::move(address)),
          peer(std::move(peer)),
          stream(MakeStream(std::move(socket))) {}

    void Cancel(asio::cancellation_type type) override {
        asio::post(stream.get_executor(), [self = this->shared_from_this(), type] { self->cancellation.emit(type); });
    }

    /// Serves the connection until it closes. The caller holds the server's mutex, so that a stop's cancellation
    /// comes after the coroutine listens for it.
    static void Spawn(const std::shared_ptr<Session>& self) {
        asio::co_spawn(self->stream.get_executor(), Run(self),
                       asio::bind_cancellation_slot(self->cancellation.slot(), asio::detached));
    }

private:
    static asio::awaitable<void> Run(std::shared_ptr<Session> self) {
        co_await asio::this_coro::throw_if_cancelled(false);
        try {
            co_await self->Serve();
        } catch (const std::exception& error) {
            Log::Warning("A connection from {} failed: {}", self->address, error.what());
        } catch (...) {
            Log::Warning("A connection from {} failed", self->address);
        }
        ErrorCode ignored;
        self->Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        self->Lowest().socket().close(ignored);
        self->server->Release(self, self->peer);
    }

    Stream MakeStream(tcp::socket socket) {
        if constexpr (IsTls) {
            return Stream(std::move(socket), *server->tls);
        } else {
            return Stream(std::move(socket));
        }
    }

    auto& Lowest() { return beast::get_lowest_layer(stream); }

    /// While it waits for a request, a stop or a newcomer may close the connection; otherwise only a forced stop may.
    static asio::awaitable<void> AllowClosingIdle(bool allows) {
        if (allows) {
            co_await asio::this_coro::reset_cancellation_state(asio::enable_partial_cancellation());
        } else {
            co_await asio::this_coro::reset_cancellation_state(asio::enable_terminal_cancellation());
        }
    }

    static asio::awaitable<bool> IsCancelled() {
        const asio::cancellation_state state = co_await asio::this_coro::cancellation_state;
        co_return state.cancelled() != asio::cancellation_type::none;
    }

    asio::awaitable<void> Serve() {
        const HttpServerOptions& options = server->options;
        ErrorCode error;
        Lowest().socket().set_option(tcp::no_delay(true), error);
        Lowest().expires_after(options.headerTimeout);
        if constexpr (IsTls) {
            co_await AllowClosingIdle(true);
            if (server->stopping) co_return;
            headersSince = Clock::now().time_since_epoch().count();
            co_await stream.async_handshake(asio::redirect_error(UseAwaitable, error));
            headersSince = 0;
            if (error) co_return;
        }
        for (int served = 0; served < RequestsPerConnection; ++served) {
            if (buffer.size() == 0) {
                if (served > 0) Lowest().expires_after(options.idleTimeout);
                if (!co_await AwaitRequest()) co_return;
            }
            if (served > 0) Lowest().expires_after(options.headerTimeout);
            const Next next = co_await ServeRequest(served + 1 == RequestsPerConnection);
            if (next == Next::Drop) co_return;
            if (next == Next::Close) break;
        }
        co_await Drain();
    }

    /// Waits for the first byte of a request. False when the connection is to be closed.
    asio::awaitable<bool> AwaitRequest() {
        co_await AllowClosingIdle(true);
        if (server->stopping || isEvicted) co_return false;
        // A connection that waits holds as little as it can: its buffer grows again with the next request.
        buffer.shrink_to_fit();
        if constexpr (IsTls) stream.GiveBuffersBack();
        idleSince = Clock::now().time_since_epoch().count();
        ErrorCode error;
        const std::size_t received =
            co_await stream.async_read_some(buffer.prepare(IdleReadBytes), asio::redirect_error(UseAwaitable, error));
        idleSince = 0;
        buffer.commit(received);
        co_return !error;
    }

    /// Reads, hands over and answers one request.
    asio::awaitable<Next> ServeRequest(bool isLast) {
        // Held until the reply has been written, however the request ends.
        MemoryShare memory(server->memory, *peer, *this);
        ReadOutcome read = co_await ReadRequest(memory);
        if (read.refused) co_return co_await Refuse(*read.refused);
        if (!read.incoming) co_return Next::Drop;
        Incoming& incoming = *read.incoming;

        std::optional<Reply> reply = co_await HandOver(incoming, memory);
        if (!reply) co_return co_await Refuse({Busy(), incoming.method, incoming.path});
        const bool stays = incoming.keepsAlive && !isLast && !server->stopping && !isEvicted;
        if (!co_await Answer(std::move(*reply), incoming.version, stays, incoming.isHead)) co_return Next::Drop;
        co_return stays ? Next::KeepOpen : Next::Close;
    }

    /// Reads a request's headers and body, charging the body to `memory` as it arrives.
    asio::awaitable<ReadOutcome> ReadRequest(MemoryShare& memory) {
        const HttpServerOptions& options = server->options;
        Parser parser;
        parser.header_limit(MaxHeaderBytes);
        parser.body_limit(MaxRequestBytes);
        ErrorCode error = co_await ReadHeader(parser, memory);
        if (error == HeaderPastShare) {
            server->refusedAsBusy.Add(address, memory.Describe());
            co_return ReadOutcome{.refused = Refused{Busy(), "-", "-"}};
        }
        if (error) {
            // A client that is past its deadline or gone gets no answer.
            const auto& line = parser.get();
            std::string method(line.method_string().empty() ? "-" : line.method_string());
            std::string path = line.target().empty() ? "-" : DecodePath(line.target());
            if (error == http::error::body_limit) {
                co_return Refuse("The request is too large or incomplete", std::move(method), std::move(path));
            }
            if (IsParseError(error)) co_return Refuse("The request is malformed", std::move(method), std::move(path));
            co_return ReadOutcome{};
        }

        const auto& header = parser.get();
        const std::string_view target = header.target();
        Incoming incoming;
        incoming.path = DecodePath(target);
        incoming.method = std::string(header.method_string());
        const auto refuse = [&incoming](std::string_view message) {
            return Refuse(message, incoming.method, incoming.path);
        };
        const bool hasLength = header.count(http::field::content_length) > 0;
        const bool hasEncoding = header.count(http::field::transfer_encoding) > 0;
        const bool hasBody = hasLength || hasEncoding;
        const auto isMethod = [&header](http::verb verb) { return header.method() == verb; };

        // A body whose length two headers could give differently is how one request is smuggled inside another.
        if ((hasLength && hasEncoding) || (hasEncoding && !IsChunkedAlone(header))) {
            co_return refuse("The request is malformed");
        }
        // Without one Host, the request's origin is unknown.
        if (header.count(http::field::host) > 1 || (header.version() >= 11 && header.count(http::field::host) == 0)) {
            co_return refuse("The request is malformed");
        }
        if (incoming.path.size() > MaxPathBytes ||
            StartsWithIgnoringCase(header[http::field::content_type], "multipart/form-data")) {
            co_return refuse("The request is malformed");
        }
        const bool isPost = isMethod(http::verb::post) && hasBody;
        if (!isPost && (!(isMethod(http::verb::get) || isMethod(http::verb::head)) || hasBody)) {
            co_return refuse("Only a GET without a body or a POST with one is served");
        }
        const std::size_t bodyLimit = BodyLimitOf(incoming.path);
        if (const auto length = parser.content_length(); isPost && length && *length > bodyLimit) {
            co_return refuse("The request is too large");
        }
        if (!memory.HasRoom()) {
            server->refusedAsBusy.Add(address, memory.Describe());
            co_return ReadOutcome{.refused = Refused{Busy(), incoming.method, incoming.path}};
        }

        // Taken before the body, since a chunked body's trailer adds to the headers.
        Request& request = incoming.request;
        request.origin = options.publicOrigin.empty()
                             ? server->Scheme() + "://" + std::string(header[http::field::host])
                             : options.publicOrigin;
        request.path = incoming.path + std::string(target.substr(std::min(target.find('?'), target.size())));
        request.authorization = header[http::field::authorization];
        request.peerAddress = address;
        incoming.keepsAlive = header.keep_alive();
        incoming.isHead = isMethod(http::verb::head);
        incoming.version = header.version();

        if (isPost) {
            request.method = Request::Method::Post;
            if (StartsWithIgnoringCase(header[http::field::expect], "100-continue")) {
                http::response<http::empty_body> goOn{http::status::continue_, header.version()};
                Lowest().expires_after(options.bodyTimeout);
                co_await http::async_write(stream, goOn, asio::redirect_error(UseAwaitable, error));
                if (error) co_return ReadOutcome{};
            }
            parser.body_limit(bodyLimit);
            const Clock::time_point began = Clock::now();
            const Clock::time_point deadline = began + options.bodyTimeout;
            while (!parser.is_done()) {
                // Past the grace, the bytes so far must have come at the least rate.
                const std::size_t received = parser.get().body().size();
                const Clock::time_point allowed =
                    options.minBodyRate == 0
                        ? deadline
                        : began + std::max<Clock::duration>(
                                      options.bodyGrace,
                                      std::chrono::milliseconds((received + 1) * 1000 / options.minBodyRate));
                Lowest().expires_at(std::min(deadline, allowed));
                co_await http::async_read_some(stream, buffer, parser, asio::redirect_error(UseAwaitable, error));
                if (error) break;
                if (!memory.GrowTo(parser.get().body().capacity())) {
                    server->refusedAsBusy.Add(address, memory.Describe());
                    co_return ReadOutcome{.refused = Refused{Busy(), incoming.method, incoming.path}};
                }
            }
            if (error == http::error::body_limit || (error && IsParseError(error))) {
                co_return refuse("The request is too large or incomplete");
            }
            if (error == beast::error::timeout && Clock::now() < deadline) server->slowBodies.Add(address);
            if (error) co_return ReadOutcome{};
            request.body = std::move(parser.get().body());
        }
        co_return ReadOutcome{.incoming = std::move(incoming)};
    }

    /// Reads a request's headers, charging what the connection holds for them to `memory` as they arrive, since
    /// thousands of connections each part of the way through their headers would hold a lot. `HeaderPastShare` when
    /// that would pass the bounds.
    /// Until they have come, a stop or a newcomer may close the connection, as while it waits.
    asio::awaitable<ErrorCode> ReadHeader(Parser& parser, MemoryShare& memory) {
        ErrorCode error;
        headersSince = Clock::now().time_since_epoch().count();
        while (true) {
            if (buffer.size() > 0) {
                buffer.consume(parser.put(buffer.data(), error));
                if (error != http::error::need_more) break;
                error = {};
            }
            if (isEvicted) {
                error = asio::error::operation_aborted;
                break;
            }
            // The TLS layer holds a record under way, in its own buffer and on its way there, besides what it gave.
            const std::size_t held = buffer.capacity() + (IsTls ? TlsReadingBytes : 0);
            if (!memory.GrowTo(held)) {
                error = HeaderPastShare;
                break;
            }
            const std::size_t room = std::min(ReadBytes, buffer.max_size() - buffer.size());
            co_await AllowClosingIdle(true);
            const std::size_t received =
                co_await stream.async_read_some(buffer.prepare(room), asio::redirect_error(UseAwaitable, error));
            buffer.commit(received);
            if (error == asio::error::eof) {
                error = parser.got_some() ? http::error::partial_message : http::error::end_of_stream;
            }
            if (error) break;
        }
        headersSince = 0;
        co_await AllowClosingIdle(false);
        co_return error;
    }

    static ReadOutcome Refuse(std::string_view message, std::string method, std::string path) {
        return {.refused = Refused{Refusal(message), std::move(method), std::move(path)}};
    }

    /// Only "chunked", alone: a coding before it would have to be undone, which is never offered.
    static bool IsChunkedAlone(const http::request_header<>& header) {
        if (header.count(http::field::transfer_encoding) != 1) return false;
        std::string_view coding = header[http::field::transfer_encoding];
        while (!coding.empty() && (coding.front() == ' ' || coding.front() == '\t')) coding.remove_prefix(1);
        while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t')) coding.remove_suffix(1);
        return beast::iequals(coding, "chunked");
    }

    /// Hands the request to the workers. Nothing when too many wait for one already, or it waited too long.
    asio::awaitable<std::optional<Reply>> HandOver(Incoming& incoming, MemoryShare& memory) {
        const HttpServerOptions& options = server->options;
        if (server->waiting.fetch_add(1) >= options.maxWaitingRequests) {
            --server->waiting;
            server->fullQueue.Add(address);
            co_return std::nullopt;
        }
        std::optional<RequestLine> logged;
        if (options.logsRequests) logged = RequestLine{address, incoming.method, incoming.path};
        const auto start = [&](auto handler) {
            // A turn's job is copied, and a coroutine's handler may not be, so the job shares it.
            auto done = std::make_shared<decltype(handler)>(std::move(handler));
            WorkerTurns::Job job = [server = server, memory = &memory, request = std::move(incoming.request),
                                    logged = std::move(logged), handedOver = Clock::now(), done] {
                std::exception_ptr failure;
                std::optional<Reply> reply;
                try {
                    reply = Work(*server, *memory, request, logged, handedOver);
                } catch (...) {
                    // Ends the connection, as any failure while serving it does.
                    failure = std::current_exception();
                }
                // The connection goes on on its own strand, never on the worker.
                asio::post(asio::get_associated_executor(*done),
                           [done, failure, reply = std::move(reply)]() mutable { (*done)(failure, std::move(reply)); });
            };
            if (server->turns->Add(address, std::move(job))) server->heldBack.Add(address);
        };
        co_return co_await asio::async_initiate<decltype(UseAwaitable), void(std::exception_ptr, std::optional<Reply>)>(
            start, UseAwaitable);
    }

    /// Ranges and compression are never offered: the game asks for neither.
    asio::awaitable<bool> Answer(Reply reply, unsigned version, bool staysOpen, bool isHead) {
        if (co_await IsCancelled()) co_return false;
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

    /// Answers a request whose body is left unread; the connection then closes, so that its remains are not taken
    /// for a request.
    asio::awaitable<Next> Refuse(const Refused& refused) {
        if (server->options.logsRequests) LogRequest(address, refused.method, refused.path, refused.reply);
        constexpr unsigned Http11 = 11;
        co_return co_await Answer(refused.reply, Http11, false, false) ? Next::Close : Next::Drop;
    }

    /// Closes from this side. Closing with unread bytes would send a reset, which can reach the client before the
    /// replies already written and have them thrown away, so what it still sends is read, for a moment, and dropped.
    asio::awaitable<void> Drain() {
        ErrorCode error;
        if constexpr (IsTls) {
            Lowest().expires_after(LingerTime);
            co_await stream.async_shutdown(asio::redirect_error(UseAwaitable, error));
            error = {};
        }
        Lowest().socket().shutdown(tcp::socket::shutdown_send, error);
        Lowest().expires_after(LingerTime);
        while (!error) {
            buffer.clear();
            co_await Lowest().async_read_some(buffer.prepare(ReadBytes), asio::redirect_error(UseAwaitable, error));
        }
    }

    std::shared_ptr<State> server;
    std::string address;
    std::shared_ptr<Peer> peer;
    Stream stream;
    /// Enough for the longest headers; a body passes through it to the parser.
    beast::flat_buffer buffer{MaxHeaderBytes + 2 * ReadBytes};
    asio::cancellation_signal cancellation;
};

}  // namespace

asio::awaitable<void> State::Accept(std::shared_ptr<State> self) {
    asio::steady_timer pause(self->acceptor.get_executor());
    while (true) {
        ErrorCode error;
        try {
            tcp::socket socket = co_await self->acceptor.async_accept(asio::make_strand(self->io),
                                                                      asio::redirect_error(UseAwaitable, error));
            if (self->stopping || error == asio::error::operation_aborted || !self->acceptor.is_open()) break;
            if (!error) {
                self->Admit(std::move(socket));
                // One accept a turn of the event loop would keep a crowd that connects at once waiting for seconds.
                for (int more = 0; more < AcceptsAtOnce && !error; ++more) {
                    tcp::socket next = self->acceptor.accept(asio::make_strand(self->io), error);
                    if (!error) self->Admit(std::move(next));
                }
                continue;
            }
            // Out of files, most likely: the connections that are served make room.
            Log::Warning("Could not accept a connection: {}", error.message());
        } catch (const std::exception& failure) {
            Log::Warning("Could not accept a connection: {}", failure.what());
        }
        pause.expires_after(100ms);
        co_await pause.async_wait(asio::redirect_error(UseAwaitable, error));
    }
    const std::lock_guard lock(self->mutex);
    self->accepting = false;
    self->allClosed.notify_all();
}

void State::Admit(tcp::socket socket) {
    std::string address;
    try {
        address = AddressOf(socket);
        const std::string block = AddressBlock(address);
        const std::lock_guard lock(mutex);
        std::shared_ptr<Peer>& found = peers[block];
        if (!found) found = std::make_shared<Peer>(block);
        const std::shared_ptr<Peer> peer = found;
        try {
            const bool isAddressFull = peer->connections >= options.maxConnectionsPerAddress;
            if (isAddressFull || (connections.size() >= options.maxConnections && !CloseLongestIdle(address))) {
                refusedConnections.Add(address, fmt::format(" ({} open in all, {} from that address)",
                                                            connections.size(), peer->connections));
                if (peer->connections == 0) peers.erase(block);
                return;
            }
            if (tls) {
                StartSession<TlsStream>(std::move(socket), address, peer);
            } else {
                StartSession<beast::tcp_stream>(std::move(socket), address, peer);
            }
        } catch (...) {
            if (peer->connections == 0) peers.erase(block);
            throw;
        }
    } catch (const std::exception& error) {
        // Out of memory, most likely: the connection is closed unserved, and the next one is tried.
        Log::Warning("Could not take a connection from {}: {}", address, error.what());
    }
}

template <class Stream>
void State::StartSession(tcp::socket socket, const std::string& address, const std::shared_ptr<Peer>& peer) {
    auto session = std::make_shared<Session<Stream>>(shared_from_this(), std::move(socket), address, peer);
    connections.insert(session);
    ++peer->connections;
    peer->members.insert(session.get());
    try {
        Session<Stream>::Spawn(session);
    } catch (...) {
        connections.erase(session);
        --peer->connections;
        peer->members.erase(session.get());
        throw;
    }
}

bool State::CloseLongestIdle(const std::string& address) {
    Connection* longest = nullptr;
    Clock::rep since = std::numeric_limits<Clock::rep>::max();
    // Else the one whose headers have been coming longest, if that is longer than an honest client takes.
    Connection* slowest = nullptr;
    Clock::rep slowSince = (Clock::now() - SlowHeaders).time_since_epoch().count();
    for (const std::shared_ptr<Connection>& connection : connections) {
        const Clock::rep idleSince = connection->idleSince.load(std::memory_order_relaxed);
        if (idleSince != 0 && idleSince < since) {
            since = idleSince;
            longest = connection.get();
        }
        const Clock::rep headersSince = connection->headersSince.load(std::memory_order_relaxed);
        if (headersSince != 0 && headersSince < slowSince) {
            slowSince = headersSince;
            slowest = connection.get();
        }
    }
    if (longest == nullptr) longest = slowest;
    if (longest == nullptr) return false;
    longest->headersSince = 0;
    longest->idleSince = 0;
    longest->isEvicted = true;
    longest->Cancel(asio::cancellation_type::partial);
    evictions.Add(address, fmt::format(" ({} open in all)", connections.size()));
    return true;
}

void State::Release(const std::shared_ptr<Connection>& connection, const std::shared_ptr<Peer>& peer) {
    const std::lock_guard lock(mutex);
    connections.erase(connection);
    peer->members.erase(connection.get());
    if (--peer->connections == 0) {
        if (const auto found = peers.find(peer->block); found != peers.end() && found->second == peer) {
            peers.erase(found);
        }
    }
    if (connections.empty()) allClosed.notify_all();
}

bool State::CutFor(const Peer& taker, std::size_t wouldHold, std::size_t bytes) {
    const std::lock_guard lock(mutex);
    std::size_t found = 0;
    while (found < bytes) {
        // What is being cut off is counted as given back already.
        const auto stillHeld = [](const Peer& peer) {
            const std::size_t held = peer.memory.load();
            const std::size_t coming = peer.beingCut.load();
            return held > coming ? held - coming : 0;
        };
        Peer* most = nullptr;
        std::size_t mostHeld = wouldHold;
        for (const auto& [block, peer] : peers) {
            if (peer.get() == &taker) continue;
            if (const std::size_t held = stillHeld(*peer); held > mostHeld) {
                most = peer.get();
                mostHeld = held;
            }
        }
        if (most == nullptr) break;
        Connection* largest = nullptr;
        std::size_t largestHeld = 0;
        for (Connection* connection : most->members) {
            if (connection->isCut) continue;
            if (const std::size_t held = connection->held.load(); held > largestHeld) {
                largest = connection;
                largestHeld = held;
            }
        }
        if (largest == nullptr) break;
        largest->isCut = true;
        // Read again after it is marked: a request that ended meanwhile has given its bytes back itself, and its
        // connection, left uncut, may go on to its next request.
        const std::size_t held = largest->held.load();
        if (held == 0) {
            largest->isCut = false;
            continue;
        }
        largest->cutBytes = held;
        most->beingCut += held;
        memory.beingCut += held;
        largest->Cancel(asio::cancellation_type::terminal);
        cutOff.Add(most->block, fmt::format(" ({} KiB from that address, {} KiB held in all)", held >> 10,
                                            memory.inUse.load() >> 10));
        found += held;
    }
    return found >= bytes;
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
