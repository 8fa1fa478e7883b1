#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/types.h>

#include "base/Json.h"
#include "protocol/Message.h"
#include "support/RawClient.h"

namespace Tessal {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSAL_BYSTANDER_CHECKED_BUILD
#endif
#endif

/// What the bystander's p99 must stay under while an attack runs. A build that checks addresses and undefined behaviour
/// as it runs serves several times slower than a player's server, so there the bound is as many times longer; a request
/// that is never answered fails in either.
#ifdef TESSAL_BYSTANDER_CHECKED_BUILD
inline constexpr std::chrono::milliseconds BystanderGoal{1000};
#else
inline constexpr std::chrono::milliseconds BystanderGoal{100};
#endif

/// The most memory that the server may hold at once while an attack runs: 1 GB. A checked build pads every allocation
/// and keeps what was freed aside for a while, so a server holds about four times as much there (the flood of 32
/// writers' commits held 286 MiB, and 1,105 MiB checked), and the bound is twice as high.
#ifdef TESSAL_BYSTANDER_CHECKED_BUILD
inline constexpr std::size_t MemoryGoal = std::size_t{2} << 30;
#else
inline constexpr std::size_t MemoryGoal = std::size_t{1} << 30;
#endif

/// The most memory that a process has held at once, from the kernel's own count: what an attack must keep under 1 GB.
inline std::size_t PeakMemoryBytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) * 1024;
    }
    return 0;
}

/// An honest player on an address of its own, who keeps asking the server for one thing, each second, while an attack
/// runs beside it, and notes how each request went: every one must be answered, and soon.
class Bystander {
public:
    /// Makes the request to send, given how many were sent before it.
    using RequestMaker = std::function<std::string(int sent)>;

    struct Seen {
        int sent = 0;
        /// Requests that got no 200, or none within the wait, with what came instead.
        std::vector<std::string> failures;
        std::chrono::milliseconds p99{0};
        std::chrono::milliseconds slowest{0};
    };

    Bystander(int port, std::string from, RequestMaker makeRequest,
              std::chrono::milliseconds every = std::chrono::seconds(1))
        : port(port), from(std::move(from)), makeRequest(std::move(makeRequest)), every(every) {}
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;
    ~Bystander() { Stop(); }

    /// A new player on a real server, from `from`, who saves a 16 kB game each second, as the game does.
    static std::unique_ptr<Bystander> Saving(int port, const std::string& from,
                                             std::chrono::milliseconds every = std::chrono::seconds(1)) {
        RawClient client(port, from);
        const Json signUp{{"address", fmt::format("bystander.{}@example.org", from)}, {"password", "correct horse"}};
        const std::string reply =
            client.ExchangeWhole(PostText(Endpoint::CreateAccount, signUp.dump(), ""), std::chrono::seconds(30));
        if (RawClient::StatusOf(reply) != 200) throw std::runtime_error("The bystander could not sign up: " + reply);
        const Json session = Json::parse(RawClient::BodyOf(reply));
        const std::string token = session.at("token");
        const std::string path = "users/" + session.at("userId").get<std::string>() + "/games/bystander";
        return std::make_unique<Bystander>(
            port, from,
            [token, path](int sent) {
                const Json write{
                    {"kind", "set"}, {"path", path}, {"fields", {{"save", std::string(16000, 'a' + sent % 26)}}}};
                const Json batch{{"stream", "bystander"}, {"sequence", sent + 1}, {"writes", Json::array({write})}};
                return PostText(Endpoint::Commit, Json{{"batches", Json::array({batch})}}.dump(), token);
            },
            every);
    }

    /// A POST as the game sends it, on a keep-alive connection.
    static std::string PostText(std::string_view path, const std::string& body, const std::string& token) {
        std::string text = fmt::format(
            "POST {} HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n"
            "Content-Length: {}\r\n",
            path, body.size());
        if (!token.empty()) text += "Authorization: Bearer " + token + "\r\n";
        return text + "\r\n" + body;
    }

    bool IsStarted() const { return worker.joinable(); }

    void Start() {
        stopping = false;
        worker = std::thread([this] { Run(); });
    }

    /// Stops asking, and gives what was seen.
    Seen Stop() {
        stopping = true;
        if (worker.joinable()) worker.join();
        std::lock_guard lock(mutex);
        Seen seen{.sent = static_cast<int>(times.size()), .failures = failures};
        std::vector<std::chrono::milliseconds> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        if (!sorted.empty()) {
            seen.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
            seen.slowest = sorted.back();
        }
        return seen;
    }

private:
    using Clock = std::chrono::steady_clock;

    void Run() {
        std::unique_ptr<RawClient> client;
        Clock::time_point next = Clock::now();
        for (int sent = 0; !stopping; ++sent) {
            std::this_thread::sleep_until(next);
            next += every;
            if (!client || !client->IsConnected()) client = std::make_unique<RawClient>(port, from);
            const Clock::time_point start = Clock::now();
            // The game's own timeout: a reply later than this is one that the player never saw.
            const std::string reply = client->ExchangeWhole(makeRequest(sent), std::chrono::seconds(10));
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            std::lock_guard lock(mutex);
            times.push_back(reply.empty() ? std::chrono::milliseconds(10'000) : took);
            if (RawClient::StatusOf(reply) != 200)
                failures.push_back(reply.empty() ? "no reply" : reply.substr(0, 200));
            if (reply.empty() || reply.find("Connection: close") != std::string::npos) client.reset();
        }
    }

    int port;
    std::string from;
    RequestMaker makeRequest;
    std::chrono::milliseconds every;
    std::atomic<bool> stopping = false;
    std::thread worker;
    std::mutex mutex;
    std::vector<std::chrono::milliseconds> times;
    std::vector<std::string> failures;
};

}  // namespace Tessal
