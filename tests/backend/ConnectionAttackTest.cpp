#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/http/HttpServer.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "support/RawClient.h"

// Attacks on the server's connections, made over loopback as an outsider would: each must be refused or cut off
// while everyone else is still served.

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view Health = "GET /health HTTP/1.1\r\nHost: test\r\n\r\n";

/// A server whose handler answers at once and counts what reached it.
class ConnectionAttack : public testing::Test {
protected:
    void Serve(HttpServerOptions options) {
        options.logsRequests = false;
        server = std::make_unique<HttpServer>(std::move(options));
        server->Start([this](const Request&) {
            ++handled;
            return Reply{200, "text/plain", "ok"};
        });
        port = Strings::ParseInt(server->Origin().substr(server->Origin().rfind(':') + 1)).value_or(0);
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
};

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

TEST_F(ConnectionAttack, ABodyOfAmbiguousLengthIsRefused) {
    Serve({});
    // Each could be read as two requests by one server and as one by another.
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
}

TEST_F(ConnectionAttack, ConnectionsPastTheBoundsAreClosedAtOnce) {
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

    // The bound in all holds against many addresses.
    std::vector<std::unique_ptr<RawClient>> others;
    for (std::size_t i = PerAddress; i < InAll; ++i) {
        others.push_back(std::make_unique<RawClient>(port, fmt::format("127.0.0.{}", 10 + i / PerAddress)));
        ASSERT_EQ(others.back()->Exchange(Health), 200);
    }
    RawClient pastAll(port, "127.0.0.20");
    EXPECT_TRUE(isRefusedAtOnce(pastAll));
    for (auto& client : held) EXPECT_EQ(client->Exchange(Health), 200);
    EXPECT_EQ(others.front()->Exchange(Health), 200);
}

TEST_F(ConnectionAttack, BodiesBeingReadShareOneBudget) {
    constexpr std::size_t Budget = std::size_t{1} << 20;
    constexpr std::size_t Declared = 300'000;
    const auto deadline = 3s;
    Serve({.bodyTimeout = deadline, .maxBodyMemory = Budget});
    const std::string largeStart = fmt::format("POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}",
                                               Declared, std::string(1000, 'x'));
    const auto isBusy = [](const RawClient::Received& reply) {
        return reply.text.starts_with("HTTP/1.1 503") && reply.text.find("The server is busy") != std::string::npos &&
               reply.closed;
    };

    // Each declares a large body and trickles it; those past the budget are refused unread.
    constexpr int Attackers = 8;
    std::vector<std::unique_ptr<RawClient>> attackers;
    int refused = 0;
    for (int i = 0; i < Attackers; ++i) {
        attackers.push_back(std::make_unique<RawClient>(port, fmt::format("127.0.0.{}", 2 + i % 3)));
        attackers.back()->Send(largeStart);
        if (isBusy(attackers.back()->Read(300ms))) ++refused;
    }
    EXPECT_EQ(refused, Attackers - static_cast<int>(Budget / Declared));
    EXPECT_TRUE(TimeHealth().has_value());
    RawClient player(port);
    EXPECT_EQ(player.Exchange("POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\n\r\nhi"), 200);

    // A chunked body is refused once it grows past what is left.
    RawClient chunked(port);
    chunked.Send("POST /save HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n");
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 50'000, std::string(50'000, 'x'));
    for (int i = 0; i < 10; ++i) chunked.Send(chunk);
    EXPECT_TRUE(isBusy(chunked.Read(2s)));
    EXPECT_EQ(handled, 2);

    // The bodies cut off at their deadline give their bytes back: a large body fits again, and is served.
    std::this_thread::sleep_for(deadline + 500ms);
    RawClient later(port);
    EXPECT_EQ(later.Exchange(fmt::format("POST /save HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}",
                                         Budget / 2, std::string(Budget / 2, 'x'))),
              200);
}

}  // namespace
}  // namespace Tessal
