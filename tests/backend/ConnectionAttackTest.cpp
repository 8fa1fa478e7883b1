#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/http/HttpServer.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "support/RawClient.h"
#include "support/ServerProcess.h"

// Attacks on the server's connections, made over loopback as an outsider would: each must be refused or cut off
// while everyone else is still served.

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view Health = "GET /health HTTP/1.1\r\nHost: test\r\n\r\n";

/// A server whose handler answers at once and counts what reached it, unless a test gives it another answer.
class ConnectionAttack : public testing::Test {
protected:
    void Serve(HttpServerOptions options, std::function<Reply(const Request&)> answer = {}) {
        options.logsRequests = false;
        server = std::make_unique<HttpServer>(std::move(options));
        server->Start([this, answer = std::move(answer)](const Request& request) {
            ++handled;
            {
                const std::lock_guard lock(mutex);
                authorizations.push_back(request.authorization);
            }
            return answer ? answer(request) : Reply{200, "text/plain", "ok"};
        });
        port = Strings::ParseInt(server->Origin().substr(server->Origin().rfind(':') + 1)).value_or(0);
    }

    static std::string Post(std::string_view path, std::size_t declared, std::string_view body = {}) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}", path, declared, body);
    }

    /// How long a fresh client waits for `/health`, or nothing when it gets no 200 within a second.
    std::optional<std::chrono::milliseconds> TimeHealth(const std::string& from = "127.0.0.1") const {
        const Clock::time_point start = Clock::now();
        RawClient client(port, from);
        if (client.Exchange(Health, 1s) != 200) return std::nullopt;
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    std::unique_ptr<HttpServer> server;
    int port = 0;
    std::atomic<int> handled = 0;
    std::mutex mutex;
    std::vector<std::string> authorizations;
};

/// A TLS client over a `RawClient`'s kind of socket, which checks nothing of the server: enough to send bytes as they
/// stand and read what comes back.
class TlsClient {
public:
    explicit TlsClient(int port)
        : context(SSL_CTX_new(TLS_client_method())), socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
        ssl = SSL_new(context);
        SSL_set_fd(ssl, socket);
        isConnected = SSL_connect(ssl) == 1;
    }
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;
    ~TlsClient() {
        SSL_free(ssl);
        SSL_CTX_free(context);
        ::close(socket);
    }

    bool IsConnected() const { return isConnected; }

    bool Send(std::string_view data) { return SSL_write(ssl, data.data(), static_cast<int>(data.size())) > 0; }

    /// Everything until the server closes, or `wait` passes.
    std::string ReadToEnd(std::chrono::milliseconds wait) {
        std::string text;
        const Clock::time_point end = Clock::now() + wait;
        while (Clock::now() < end) {
            pollfd readable{.fd = socket, .events = POLLIN};
            if (SSL_pending(ssl) == 0 && ::poll(&readable, 1, 100) <= 0) continue;
            char chunk[16384];
            const int length = SSL_read(ssl, chunk, sizeof chunk);
            if (length <= 0) break;
            text.append(chunk, static_cast<std::size_t>(length));
        }
        return text;
    }

private:
    SSL_CTX* context;
    int socket;
    SSL* ssl = nullptr;
    bool isConnected = false;
};

std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

bool IsBusy(const RawClient::Received& reply) {
    return reply.text.starts_with("HTTP/1.1 503") && reply.text.find("The server is busy") != std::string::npos &&
           reply.closed;
}

constexpr std::string_view Commit = "/v1/documents/commit";

TEST_F(ConnectionAttack, ThreeHundredSlowClientsLeaveHealthAnswering) {
    constexpr int SlowClients = 300;
    constexpr int Addresses = 10;
    // Each slow client holds a socket at both ends, and the server and the test need a few files of their own.
    constexpr std::size_t FilesNeeded = 2 * SlowClients + 64;
    const std::size_t openFiles = Files::RaiseOpenFileLimit();
    ASSERT_GE(openFiles, FilesNeeded) << "Only " << openFiles << " files may be open here, and the hard limit keeps it "
                                      << "so (ulimit -Hn); this test needs " << FilesNeeded;
    Serve({});
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < SlowClients; ++i) {
        slow.push_back(std::make_unique<RawClient>(port, fmt::format("127.0.0.{}", 2 + i % Addresses)));
        ASSERT_TRUE(slow.back()->IsConnected());
        slow.back()->Send("GET /health HTTP/1.1\r\n");
    }
    // A header line each second, well within any read timeout, never finishing.
    for (int second = 0; second < 3; ++second) {
        std::this_thread::sleep_for(1s);
        for (auto& client : slow) client->Send("X-Wait: a\r\n");
        const auto waited = TimeHealth();
        ASSERT_TRUE(waited.has_value()) << "/health did not answer within a second";
        EXPECT_LT(*waited, 500ms);
    }
    EXPECT_EQ(handled, 3);
}

TEST_F(ConnectionAttack, AClientPastADeadlineIsCutOff) {
    const auto deadline = 1s;
    Serve({.headerTimeout = deadline, .bodyTimeout = deadline, .idleTimeout = deadline});
    const struct {
        const char* attack;
        std::string_view start;
        std::string_view drip;
    } cases[] = {
        {"headers one line at a time", "GET /health HTTP/1.1\r\n", "X-Wait: a\r\n"},
        {"a body one byte at a time", "POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: 100\r\n\r\n", "x"},
        {"a chunked body one chunk at a time",
         "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n", "1\r\nx\r\n"},
    };
    for (const auto& [attack, start, drip] : cases) {
        RawClient client(port);
        const Clock::time_point started = Clock::now();
        client.Send(start);
        bool isCut = false;
        while (!isCut && Clock::now() - started < 4 * deadline) {
            client.Send(drip);
            isCut = client.Read(250ms).closed;
        }
        EXPECT_TRUE(isCut) << attack;
        EXPECT_LT(Clock::now() - started, 2 * deadline) << attack;
    }
    EXPECT_EQ(handled, 0);

    // A keep-alive connection is kept while it is used, and closed once it is left idle.
    RawClient player(port);
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(player.Exchange(Health), 200);
        std::this_thread::sleep_for(deadline / 2);
    }
    EXPECT_TRUE(player.Read(2 * deadline).closed);
}

TEST_F(ConnectionAttack, ABodyThatStopsComingIsCutOffLongBeforeItsDeadline) {
    const auto grace = 1s;
    Serve({.bodyTimeout = 30s, .bodyGrace = grace, .minBodyRate = 1000});
    const struct {
        const char* attack;
        std::string_view drip;
    } cases[] = {
        {"headers that declare a body, and nothing after them", ""},
        {"a byte every 250 ms", "x"},
        {"40 bytes every 250 ms", std::string_view("0123456789012345678901234567890123456789")},
    };
    for (const auto& [attack, drip] : cases) {
        RawClient client(port);
        const Clock::time_point started = Clock::now();
        client.Send(Post(Commit, 100'000));
        bool isCut = false;
        while (!isCut && Clock::now() - started < 5 * grace) {
            if (!drip.empty()) client.Send(drip);
            isCut = client.Read(250ms).closed;
        }
        EXPECT_TRUE(isCut) << attack;
        EXPECT_LT(Clock::now() - started, 2 * grace + 500ms) << attack;
    }
    EXPECT_EQ(handled, 0);

    // A slow honest body, at twice the least rate, takes as long as it needs.
    RawClient player(port);
    constexpr std::size_t Part = 500;
    constexpr int Parts = 12;
    player.Send(Post(Commit, Part * Parts));
    for (int part = 0; part + 1 < Parts; ++part) {
        player.Send(std::string(Part, 'x'));
        ASSERT_FALSE(player.Read(250ms).closed) << "cut after " << part + 1 << " parts";
    }
    EXPECT_EQ(player.Exchange(std::string(Part, 'x')), 200);
}

TEST_F(ConnectionAttack, ABodyOfAmbiguousLengthOrARequestWithoutOneHostIsRefused) {
    Serve({});
    // Each could be read as two requests by one server and as one by another, or has no origin.
    const std::string_view cases[] = {
        "POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: 5\r\nContent-Length: 41\r\n\r\nhello"
        "GET /smuggled HTTP/1.1\r\nHost: test\r\n\r\n",
        "POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: 5, 41\r\n\r\nhello",
        "POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: 41\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"
        "GET /smuggled HTTP/1.1\r\nHost: test\r\n\r\n",
        "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\nContent-Length: 41\r\n\r\n0\r\n\r\n"
        "GET /smuggled HTTP/1.1\r\nHost: test\r\n\r\n",
        "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: gzip\r\nContent-Length: 5\r\n\r\nhello",
        "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked, identity\r\n\r\n0\r\n\r\n",
        "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
        "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: "
        "chunked\r\n\r\n0\r\n\r\n",
        "GET /health HTTP/1.1\r\n\r\n",
        "POST /save HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi",
        "GET /health HTTP/1.1\r\nHost: test\r\nHost: other\r\n\r\n",
    };
    for (const std::string_view request : cases) {
        RawClient client(port);
        client.Send(request);
        const RawClient::Received reply = client.Read(2s);
        EXPECT_THAT(reply.text, StartsWith("HTTP/1.1 400")) << request;
        EXPECT_THAT(reply.text, HasSubstr("Connection: close")) << request;
        EXPECT_EQ(reply.text.find("HTTP/", 1), std::string::npos) << request;
        EXPECT_TRUE(reply.closed) << request;
    }
    EXPECT_EQ(handled, 0);

    // One length given twice alike is one length.
    RawClient client(port);
    EXPECT_EQ(client.Exchange("POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nhi"),
              200);
    // HTTP/1.0 had no Host, and chunked alone is any case.
    EXPECT_EQ(RawClient(port).Exchange("GET /health HTTP/1.0\r\n\r\n"), 200);
    EXPECT_EQ(RawClient(port).Exchange(
                  "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding:  Chunked \r\n\r\n2\r\nhi\r\n0\r\n\r\n"),
              200);
}

TEST_F(ConnectionAttack, WhatWasAnsweredBeforeTheServerClosesArrivesOverTlsToo) {
    const Files::TemporaryFolder folder;
    const std::string certificate = folder.Path() + "/certificate.pem";
    const std::string key = folder.Path() + "/key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test -days 1 -out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A connection closes after its 1,000th request, and after a refusal, with more sent behind them.
    std::string pipelined;
    for (int i = 1; i < 2000; ++i) pipelined += Health;
    const std::string refusedThenMore =
        "POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + std::string(200'000, 'x');
    for (const bool isTls : {false, true}) {
        Serve(isTls ? HttpServerOptions{.certificateFile = certificate, .privateKeyFile = key} : HttpServerOptions{});
        // One request is answered alone, and the connection waits; then the client reads nothing until the server
        // has had time to close.
        const auto exchange = [this, isTls](const std::string& sent) {
            if (!isTls) {
                RawClient client(port);
                EXPECT_EQ(client.Exchange(Health), 200);
                client.Send(sent);
                std::this_thread::sleep_for(1500ms);
                return client.Read(10s).text;
            }
            TlsClient client(port);
            EXPECT_TRUE(client.IsConnected());
            client.Send(Health);
            EXPECT_THAT(client.ReadToEnd(300ms), StartsWith("HTTP/1.1 200"));
            client.Send(sent);
            std::this_thread::sleep_for(1500ms);
            return client.ReadToEnd(10s);
        };
        const std::string replies = exchange(pipelined);
        EXPECT_EQ(CountOf(replies, "HTTP/1.1 200"), 999) << (isTls ? "TLS" : "plain");
        EXPECT_EQ(CountOf(replies, "Connection: close"), 1) << (isTls ? "TLS" : "plain");
        EXPECT_THAT(exchange(refusedThenMore), StartsWith("HTTP/1.1 400")) << (isTls ? "TLS" : "plain");
        server.reset();
    }
}

TEST_F(ConnectionAttack, ATrailerNeverReachesTheHandler) {
    Serve({});
    RawClient client(port);
    EXPECT_EQ(client.Exchange("POST /v1/documents/commit HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n"
                              "2\r\n{}\r\n0\r\nAuthorization: Bearer forged\r\n\r\n"),
              200);
    const std::lock_guard lock(mutex);
    EXPECT_THAT(authorizations, testing::ElementsAre(""));
}

TEST_F(ConnectionAttack, ConnectionsPastTheBoundsAreRefusedUnlessAnIdleOneMakesRoom) {
    constexpr std::size_t InAll = 12;
    constexpr std::size_t PerAddress = 4;
    Serve({.maxConnections = InAll, .maxConnectionsPerAddress = PerAddress});
    const auto isRefusedAtOnce = [](RawClient& client) {
        // The request may or may not be sent before the server closes.
        client.Send(Health);
        const RawClient::Received received = client.Read(1s);
        return received.closed && received.text.empty();
    };

    // One address takes its share, and no more; another is still served.
    std::vector<std::unique_ptr<RawClient>> held;
    for (std::size_t i = 0; i < PerAddress; ++i) {
        held.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        ASSERT_EQ(held.back()->Exchange(Health), 200);
    }
    RawClient oneMore(port, "127.0.0.2");
    EXPECT_TRUE(isRefusedAtOnce(oneMore));
    EXPECT_TRUE(TimeHealth("127.0.0.3").has_value());

    // A closed connection gives its place back.
    held.pop_back();
    for (int tries = 0; tries < 20 && held.size() < PerAddress; ++tries) {
        std::this_thread::sleep_for(100ms);
        auto again = std::make_unique<RawClient>(port, "127.0.0.2");
        if (again->Exchange(Health) == 200) held.push_back(std::move(again));
    }
    ASSERT_EQ(held.size(), PerAddress);

    // Idle keep-alives up to the bound in all do not lock a newcomer out: the longest idle is closed for it.
    std::vector<std::unique_ptr<RawClient>> others;
    for (std::size_t i = PerAddress; i < InAll; ++i) {
        others.push_back(std::make_unique<RawClient>(port, fmt::format("127.0.0.{}", 10 + i / PerAddress)));
        ASSERT_EQ(others.back()->Exchange(Health), 200);
    }
    RawClient newcomer(port, "127.0.0.20");
    EXPECT_EQ(newcomer.Exchange(Health), 200);
    EXPECT_TRUE(held.front()->Read(1s).closed);
    held.erase(held.begin());

    // Connections that are under way are never closed for a newcomer, who is refused instead.
    const auto startRequest = [](auto& client) { client->Send("GET /health HTTP/1.1\r\n"); };
    for (auto& client : held) startRequest(client);
    for (auto& client : others) startRequest(client);
    newcomer.Send("GET /health HTTP/1.1\r\n");
    std::this_thread::sleep_for(200ms);
    RawClient pastAll(port, "127.0.0.21");
    EXPECT_TRUE(isRefusedAtOnce(pastAll));
    for (auto& client : held) EXPECT_EQ(client->Exchange("Host: test\r\n\r\n"), 200);
    EXPECT_EQ(others.front()->Exchange("Host: test\r\n\r\n"), 200);
    EXPECT_EQ(newcomer.Exchange("Host: test\r\n\r\n"), 200);

    // Nor do connections that begin their headers and never end them, once they have taken longer than any honest
    // client: one of those that began first is closed for a newcomer.
    for (auto& client : held) startRequest(client);
    startRequest(others.front());
    newcomer.Send("GET /health HTTP/1.1\r\n");
    std::this_thread::sleep_for(2500ms);
    RawClient later(port, "127.0.0.21");
    EXPECT_EQ(later.Exchange(Health), 200);
    EXPECT_EQ(std::count_if(others.begin() + 1, others.end(), [](auto& client) { return client->Read(300ms).closed; }),
              1);
}

TEST_F(ConnectionAttack, AnIPv4AddressCountsAsItselfOnAServerThatListensForBoth) {
    Serve({.host = "::", .maxConnectionsPerAddress = 2});
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 2; ++i) {
        held.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        ASSERT_EQ(held.back()->Exchange(Health), 200);
    }
    RawClient oneMore(port, "127.0.0.2");
    oneMore.Send(Health);
    EXPECT_TRUE(oneMore.Read(1s).closed);
    EXPECT_TRUE(TimeHealth("127.0.0.3").has_value());

    // And IPv6 is served beside it.
    const int socket = ::socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(static_cast<std::uint16_t>(port))};
    address.sin6_addr = in6addr_loopback;
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::send(socket, Health.data(), Health.size(), MSG_NOSIGNAL), static_cast<ssize_t>(Health.size()));
    char reply[64] = {};
    pollfd readable{.fd = socket, .events = POLLIN};
    ASSERT_EQ(::poll(&readable, 1, 2000), 1);
    EXPECT_THAT(std::string(reply, std::max<ssize_t>(0, ::recv(socket, reply, sizeof reply, 0))),
                StartsWith("HTTP/1.1 200"));
    ::close(socket);
}

TEST_F(ConnectionAttack, ADeclaredLengthCostsNothingAndPastItsRouteIsRefused) {
    constexpr std::size_t Budget = std::size_t{64} << 20;
    Serve({.maxBodyMemory = Budget});
    // Together they declare the whole budget, and send none of it: the address itself is still served.
    constexpr int Attackers = 64;
    std::vector<std::unique_ptr<RawClient>> attackers;
    for (int i = 0; i < Attackers; ++i) {
        attackers.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        ASSERT_TRUE(attackers.back()->Send(Post(Commit, Budget / Attackers)));
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(RawClient(port, "127.0.0.2").Exchange(Post(Commit, 2, "hi")), 200);
    EXPECT_EQ(RawClient(port, "127.0.0.3").Exchange(Post(Commit, 2, "hi")), 200);

    // Each route takes what its largest honest request needs, and a length past it is refused before any arrives.
    const std::pair<std::string_view, std::size_t> tooLarge[] = {
        {"/v1/accounts/sign-in", std::size_t{16} << 10},
        {"/v1/functions/players-setNickname", std::size_t{1} << 20},
        {"/v1/documents/query", std::size_t{1} << 20},
        {Commit, std::size_t{8} << 20},
    };
    for (const auto& [path, declared] : tooLarge) {
        RawClient client(port, "127.0.0.4");
        client.Send(Post(path, declared + 1));
        const RawClient::Received reply = client.Read(1s);
        EXPECT_THAT(reply.text, AllOf(StartsWith("HTTP/1.1 400"), HasSubstr("too large"))) << path;
        EXPECT_TRUE(reply.closed) << path;
    }
    EXPECT_EQ(handled, 2);
}

TEST_F(ConnectionAttack, BodiesCountAsTheyArriveAndOneAddressHoldsAShare) {
    constexpr std::size_t Budget = std::size_t{1} << 20;
    constexpr std::size_t Share = Budget / 8;
    const auto deadline = 2s;
    Serve({.bodyTimeout = deadline, .bodyGrace = deadline, .maxBodyMemory = Budget});

    // Each sends part of a large body and holds it: past the address's share, its new requests are refused.
    constexpr std::size_t Sent = 40'000;
    constexpr int Attackers = 8;
    std::vector<std::unique_ptr<RawClient>> attackers;
    int refused = 0;
    for (int i = 0; i < Attackers; ++i) {
        attackers.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        attackers.back()->Send(Post(Commit, 4'000'000, std::string(Sent, 'x')));
        if (IsBusy(attackers.back()->Read(300ms))) ++refused;
    }
    EXPECT_GE(refused, Attackers - static_cast<int>(Share / Sent));
    EXPECT_LT(refused, Attackers);
    // Another address is served, body and all.
    EXPECT_EQ(RawClient(port, "127.0.0.3").Exchange(Post(Commit, Sent, std::string(Sent, 'x'))), 200);

    // A chunked body is refused once it grows past what is left.
    RawClient chunked(port, "127.0.0.4");
    chunked.Send("POST /v1/documents/commit HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n");
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 50'000, std::string(50'000, 'x'));
    for (int i = 0; i < 4; ++i) chunked.Send(chunk);
    EXPECT_TRUE(IsBusy(chunked.Read(2s)));
    EXPECT_EQ(handled, 1);

    // The bodies cut off at their deadline give their bytes back.
    std::this_thread::sleep_for(deadline + 500ms);
    EXPECT_EQ(RawClient(port, "127.0.0.2").Exchange(Post(Commit, Share / 2, std::string(Share / 2, 'x'))), 200);
}

TEST_F(ConnectionAttack, RepliesNotTakenCountAgainstTheirAddressAlone) {
    constexpr std::size_t Budget = std::size_t{64} << 20;
    constexpr std::size_t ReplyBytes = std::size_t{7} << 20;
    Serve({.maxBodyMemory = Budget}, [](const Request& request) {
        return request.path == "/large" ? Reply{200, "text/plain", std::string(ReplyBytes, 'x')}
                                        : Reply{200, "text/plain", "ok"};
    });
    // None of them reads: a reply that would take the address past its share, which the kernel's buffers delay, is
    // refused instead of being held.
    constexpr int Readers = 12;
    std::vector<std::unique_ptr<RawClient>> readers;
    int refused = 0;
    for (int i = 0; i < Readers; ++i) {
        readers.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        readers.back()->Send("GET /large HTTP/1.1\r\nHost: test\r\n\r\n");
        std::string seen;
        for (int tries = 0; tries < 100 && seen.size() < 12; ++tries, std::this_thread::sleep_for(10ms)) {
            seen = readers.back()->Peek(12);
        }
        if (seen.starts_with("HTTP/1.1 503")) ++refused;
    }
    EXPECT_GT(refused, Readers / 2);
    // What the address holds stays within its share, so that its small requests still fit.
    EXPECT_EQ(RawClient(port, "127.0.0.2").Exchange(Health), 200);
    // Everyone else's bodies and replies still fit.
    EXPECT_EQ(RawClient(port, "127.0.0.3").Exchange(Post(Commit, 100'000, std::string(100'000, 'x'))), 200);
}

TEST_F(ConnectionAttack, ARequestThatWaitedTooLongForAWorkerIsNotHandled) {
    Serve({.numThreads = 1, .maxWaitingRequests = 2, .maxWait = 300ms}, [](const Request& request) {
        if (request.path == "/slow") std::this_thread::sleep_for(1s);
        return Reply{200, "text/plain", "ok"};
    });
    RawClient slow(port);
    slow.Send("GET /slow HTTP/1.1\r\nHost: test\r\n\r\n");
    std::this_thread::sleep_for(100ms);
    RawClient first(port);
    RawClient second(port);
    first.Send(Health);
    second.Send(Health);
    std::this_thread::sleep_for(100ms);
    // Two wait already: one more is refused at once.
    const Clock::time_point started = Clock::now();
    EXPECT_EQ(RawClient(port).Exchange(Health), 503);
    EXPECT_LT(Clock::now() - started, 500ms);

    EXPECT_EQ(RawClient::StatusOf(slow.Read(2s, true).text), 200);
    EXPECT_EQ(RawClient::StatusOf(first.Read(1s, true).text), 503);
    EXPECT_EQ(RawClient::StatusOf(second.Read(1s, true).text), 503);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(RawClient(port).Exchange(Health), 200);
}

TEST_F(ConnectionAttack, ManyCostlyRequestsFromOneAddressLeaveTheWorkersToOthers) {
    constexpr std::size_t Share = 2;
    std::mutex counts;
    std::map<std::string, int> running;
    int mostFromOne = 0;
    Serve({.numThreads = 4, .workersPerAddress = Share}, [&](const Request& request) {
        if (request.path != "/slow") return Reply{200, "text/plain", "ok"};
        {
            const std::lock_guard lock(counts);
            mostFromOne = std::max(mostFromOne, ++running[request.peerAddress]);
        }
        std::this_thread::sleep_for(200ms);
        const std::lock_guard lock(counts);
        --running[request.peerAddress];
        return Reply{200, "text/plain", "slow"};
    });
    // Enough to hold every worker for a second and more if they were handed out first come, first served.
    constexpr int Attackers = 24;
    std::vector<std::unique_ptr<RawClient>> attackers;
    for (int i = 0; i < Attackers; ++i) {
        attackers.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        attackers.back()->Send("GET /slow HTTP/1.1\r\nHost: test\r\n\r\n");
    }
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(TimeHealth("127.0.0.3").value_or(1s), 150ms);
    }
    // The address's own requests wait their turn, and none is lost.
    for (const auto& attacker : attackers) EXPECT_EQ(RawClient::StatusOf(attacker->Read(5s, true).text), 200);
    server->Stop();
    EXPECT_EQ(mostFromOne, static_cast<int>(Share));
}

TEST_F(ConnectionAttack, AFreeWorkerGoesToTheAddressThatHasWaitedLongest) {
    Serve({.numThreads = 2, .workersPerAddress = 2}, [](const Request& request) {
        if (request.path == "/slow") std::this_thread::sleep_for(100ms);
        return Reply{200, "text/plain", "ok"};
    });
    // One address takes every worker and queues twelve requests more, which come in before the other's.
    std::vector<std::unique_ptr<RawClient>> attackers;
    for (int i = 0; i < 14; ++i) {
        attackers.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        attackers.back()->Send("GET /slow HTTP/1.1\r\nHost: test\r\n\r\n");
    }
    std::this_thread::sleep_for(50ms);
    const Clock::time_point start = Clock::now();
    RawClient player(port, "127.0.0.3");
    EXPECT_EQ(player.Exchange(Health, 2s), 200);
    // The first worker to come free, not the fourteenth.
    EXPECT_LT(Clock::now() - start, 300ms);
    for (const auto& attacker : attackers) EXPECT_EQ(RawClient::StatusOf(attacker->Read(3s, true).text), 200);
}

TEST_F(ConnectionAttack, AFailureWhileServingLeaksNoConnection) {
    Serve({.maxConnections = 2}, [](const Request& request) -> Reply {
        if (request.path == "/fail") throw 42;
        return Reply{200, "text/plain", "ok"};
    });
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RawClient(port).Exchange("GET /fail HTTP/1.1\r\nHost: test\r\n\r\n"), 500);
    }
    RawClient first(port);
    RawClient second(port);
    EXPECT_EQ(first.Exchange(Health), 200);
    EXPECT_EQ(second.Exchange(Health), 200);
}

TEST_F(ConnectionAttack, AStopEndsWithinItsBound) {
    Serve({.bodyTimeout = 30s, .minBodyRate = 0, .stopTimeout = 1s});
    RawClient dripping(port);
    dripping.Send(Post(Commit, 1000));
    RawClient idle(port);
    EXPECT_EQ(idle.Exchange(Health), 200);
    std::atomic<bool> isDripping = true;
    std::thread drip([&] {
        while (isDripping) {
            dripping.Send("x");
            std::this_thread::sleep_for(100ms);
        }
    });
    const Clock::time_point started = Clock::now();
    server->Stop();
    EXPECT_LT(Clock::now() - started, 4s);
    isDripping = false;
    drip.join();
    EXPECT_TRUE(idle.Read(500ms).closed);
}

TEST(ServerStop, ASecondSignalEndsTheServerAtOnce) {
    const Files::TemporaryFolder data;
    ServerProcess server(data.Path(), {"--listen", "127.0.0.1:0"});
    RawClient client(server.AwaitPort());
    // A body still coming holds a stop for up to its deadline.
    client.Send("POST /v1/documents/commit HTTP/1.1\r\nHost: test\r\nContent-Length: 100\r\n\r\nx");
    std::this_thread::sleep_for(200ms);
    server.Signal(SIGTERM);
    server.AwaitOutput("Finishing the requests under way");
    const Clock::time_point started = Clock::now();
    EXPECT_EQ(server.End(SIGTERM), EXIT_FAILURE);
    EXPECT_LT(Clock::now() - started, 1s);
}

}  // namespace
}  // namespace Tessal
