#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Strings.h"

namespace Tessal {

/// A plain TCP client that can be slow on purpose, from any address of 127.0.0.0/8.
class RawClient {
public:
    using Clock = std::chrono::steady_clock;

    RawClient(int port, const std::string& from = "127.0.0.1") : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        isConnected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { ::close(socket); }

    bool IsConnected() const { return isConnected; }

    bool Send(std::string_view data) {
        return ::send(socket, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
    }

    /// Whether the server has ended the connection, without reading what it sent before.
    bool IsEnded() const {
        pollfd ended{.fd = socket, .events = POLLRDHUP};
        return ::poll(&ended, 1, 0) > 0 && (ended.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    /// The first bytes that have come and are not yet read, leaving them unread.
    std::string Peek(std::size_t bytes) const {
        std::string text(bytes, '\0');
        const ssize_t length = ::recv(socket, text.data(), bytes, MSG_PEEK | MSG_DONTWAIT);
        text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        return text;
    }

    /// Reads what comes within `wait`. `closed` tells whether the server closed the connection meanwhile.
    struct Received {
        std::string text;
        bool closed = false;
    };
    Received Read(std::chrono::milliseconds wait, bool untilReply = false) {
        using namespace std::chrono_literals;
        Received received;
        const Clock::time_point end = Clock::now() + wait;
        while (!(untilReply && IsWholeReply(received.text))) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            pollfd readable{.fd = socket, .events = POLLIN};
            if (left <= 0ms || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
            char chunk[4096];
            const ssize_t length = ::recv(socket, chunk, sizeof chunk, 0);
            if (length <= 0) {
                received.closed = true;
                break;
            }
            received.text.append(chunk, static_cast<std::size_t>(length));
        }
        return received;
    }

    /// Sends a request on this connection and gives the status of its reply, or 0 for none within `wait`.
    int Exchange(std::string_view request, std::chrono::milliseconds wait = std::chrono::seconds(2)) {
        return StatusOf(ExchangeWhole(request, wait));
    }

    /// Sends a request on this connection and gives its whole reply, or "" for none within `wait`.
    std::string ExchangeWhole(std::string_view request, std::chrono::milliseconds wait = std::chrono::seconds(2)) {
        if (!Send(request)) return "";
        Received reply = Read(wait, true);
        return IsWholeReply(reply.text) ? std::move(reply.text) : std::string();
    }

    static int StatusOf(std::string_view reply) {
        return reply.size() >= 12 ? Strings::ParseInt(reply.substr(9, 3)).value_or(0) : 0;
    }

    /// What follows the headers of a whole reply.
    static std::string_view BodyOf(std::string_view reply) {
        const std::size_t headerEnd = reply.find("\r\n\r\n");
        return headerEnd == std::string_view::npos ? std::string_view() : reply.substr(headerEnd + 4);
    }

private:
    static bool IsWholeReply(const std::string& text) {
        const std::size_t headerEnd = text.find("\r\n\r\n");
        if (headerEnd == std::string::npos) return false;
        const auto length = Strings::Pattern(R"((?<=Content-Length: )\d+)").FindAll(text.substr(0, headerEnd));
        return length.empty() || text.size() >= headerEnd + 4 + std::stoul(length[0]);
    }

    int socket;
    bool isConnected = false;
};

}  // namespace Tessal
