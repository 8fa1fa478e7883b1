#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "protocol/Message.h"
#include "support/Bystander.h"
#include "support/RawClient.h"
#include "support/ServerProcess.h"

// Attacks on the memory of a real server, sent as an outsider would, while a player on another address saves each
// second: every save must be answered soon, and the server must stay under 1 GB.

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t MostMemory = std::size_t{1} << 30;
constexpr std::string_view Player = "127.0.1.1";

void ExpectServed(const Bystander::Seen& seen, const std::string& attack) {
    EXPECT_GT(seen.sent, 0) << attack;
    EXPECT_THAT(seen.failures, testing::IsEmpty()) << attack;
    EXPECT_LT(seen.p99, BystanderGoal) << attack;
}

TEST(MemoryAttack, BodiesThatAreDeclaredAndNeverSentCostNothing) {
    const Files::TemporaryFolder data;
    ServerProcess server(data.Path(), {"--listen", "127.0.0.1:0"});
    const int port = server.AwaitPort();
    const auto player = Bystander::Saving(port, std::string(Player));
    const struct {
        int connections;
        int addresses;
        std::size_t declared;
    } attacks[] = {
        {64, 1, std::size_t{8} << 20},
        {64, 64, std::size_t{8} << 20},
        // Within a commit's own bound, and together the whole memory for bodies.
        {128, 64, std::size_t{4} << 20},
    };
    for (const auto& [connections, addresses, declared] : attacks) {
        const std::string attack =
            fmt::format("{} connections from {} addresses declaring {} bytes", connections, addresses, declared);
        const std::string headers =
            fmt::format("POST /v1/documents/commit HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n", declared);
        std::vector<std::unique_ptr<RawClient>> attackers(connections);
        player->Start();
        // Each is made again as soon as it is closed, and sends nothing after its headers.
        for (const Clock::time_point end = Clock::now() + 6s; Clock::now() < end; std::this_thread::sleep_for(200ms)) {
            for (int i = 0; i < connections; ++i) {
                if (attackers[i] && !attackers[i]->IsEnded()) continue;
                attackers[i] = std::make_unique<RawClient>(port, fmt::format("127.0.2.{}", 1 + i % addresses));
                attackers[i]->Send(headers);
            }
        }
        ExpectServed(player->Stop(), attack);
    }
    EXPECT_LT(PeakMemoryBytes(server.Id()), MostMemory);
}

TEST(MemoryAttack, RepliesThatAreNeverReadCountAgainstTheirAddress) {
    const Files::TemporaryFolder data;
    const Files::TemporaryFolder content;
    constexpr std::size_t ReplyBytes = std::size_t{7} << 20;
    std::filesystem::create_directories(content.Path() + "/buckets/clips");
    Files::Write(content.Path() + "/buckets/clips/large.mp3", std::string(ReplyBytes, 'x'));
    ServerProcess server(data.Path(), {"--listen", "127.0.0.1:0", "--content", content.Path()});
    const int port = server.AwaitPort();
    const auto player = Bystander::Saving(port, std::string(Player));
    player->Start();
    constexpr int Readers = 100;
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < Readers; ++i) {
        readers.push_back(std::make_unique<RawClient>(port, "127.0.2.1"));
        readers.back()->Send("GET /file/clips/large.mp3 HTTP/1.1\r\nHost: test\r\n\r\n");
    }
    std::this_thread::sleep_for(6s);
    ExpectServed(player->Stop(), "100 connections that never read a 7 MiB reply");
    EXPECT_LT(PeakMemoryBytes(server.Id()), MostMemory);
}

/// A player who keeps 7.2 MB of games, which one query reads back whole: the token and the collection to query.
std::pair<std::string, std::string> LargeReader(int port) {
    RawClient client(port, "127.0.4.1");
    const Json signUp{{"address", "reader@example.org"}, {"password", "correct horse"}};
    const std::string reply =
        client.ExchangeWhole(Bystander::PostText(Endpoint::CreateAccount, signUp.dump(), ""), 30s);
    const Json session = Json::parse(RawClient::BodyOf(reply));
    const std::string token = session.at("token");
    const std::string games = "users/" + session.at("userId").get<std::string>() + "/games";
    Json batches = Json::array();
    for (int batch = 0; batch < 2; ++batch) {
        Json writes = Json::array();
        for (int game = 0; game < 4; ++game) {
            writes.push_back({{"kind", "set"},
                              {"path", fmt::format("{}/g{}{}", games, batch, game)},
                              {"fields", {{"text", std::string(900'000, 'x')}}}});
        }
        batches.push_back({{"stream", "reader"}, {"sequence", batch + 1}, {"writes", std::move(writes)}});
    }
    const std::string commit = Bystander::PostText(Endpoint::Commit, Json{{"batches", batches}}.dump(), token);
    const std::string committed = client.ExchangeWhole(commit, 30s);
    if (RawClient::StatusOf(committed) != 200 || committed.find("\"errors\":[null,null]") == std::string::npos) {
        throw std::runtime_error("The reader's games were not kept: " + committed.substr(0, 300));
    }
    return {token, games};
}

// Many addresses, each well within its share, that together ask for more than the memory of replies holds, and then
// never read what they asked for. Each reply is built on a worker before it is counted, so the workers building them
// at once count too.
TEST(MemoryAttack, RepliesThatManyAddressesNeverReadLeaveRoomForOthers) {
    const Files::TemporaryFolder data;
    ServerProcess server(data.Path(), {"--listen", "127.0.0.1:0"});
    const int port = server.AwaitPort();
    const auto [token, games] = LargeReader(port);
    const auto player = Bystander::Saving(port, std::string(Player));
    const std::string query = Bystander::PostText(Endpoint::QueryDocuments, Json{{"collection", games}}.dump(), token);
    constexpr int Readers = 100;
    std::vector<std::unique_ptr<RawClient>> readers(Readers);
    // Renewed as they are closed or refused, so that the memory stays as full as the attacker can keep it. The player
    // starts saving once the first of them have filled it: the 100 that come at once take the workers for a moment,
    // which is the bound of the workers' to answer for, not the memory's.
    const Clock::time_point start = Clock::now();
    for (const Clock::time_point end = start + 9s; Clock::now() < end; std::this_thread::sleep_for(250ms)) {
        if (Clock::now() > start + 1s && !player->IsStarted()) player->Start();
        for (int i = 0; i < Readers; ++i) {
            if (readers[i] && !readers[i]->IsEnded() && !readers[i]->Peek(12).starts_with("HTTP/1.1 503")) continue;
            readers[i] = std::make_unique<RawClient>(port, fmt::format("127.0.3.{}", 1 + i));
            readers[i]->Send(query);
        }
    }
    ExpectServed(player->Stop(), "100 addresses that never read a 7.2 MB reply");
    EXPECT_LT(PeakMemoryBytes(server.Id()), MostMemory);
}

// Bodies that many addresses each begin, well within their shares, and then stop sending, so that together they keep
// the memory for bodies full: the player's save still gets in, and the addresses that hold the most are cut off for it.
TEST(MemoryAttack, BodiesThatManyAddressesBeginAndStopLeaveRoomForOthers) {
    const Files::TemporaryFolder data;
    constexpr std::size_t Budget = std::size_t{16} << 20;
    ServerProcess server(data.Path(), {"--listen", "127.0.0.1:0", "--max-body-memory", std::to_string(Budget)});
    const int port = server.AwaitPort();
    const auto player = Bystander::Saving(port, std::string(Player));
    player->Start();
    const std::string begun = "POST /v1/documents/commit HTTP/1.1\r\nHost: test\r\nContent-Length: 4194304\r\n\r\n" +
                              std::string(std::size_t{3} << 19, ' ');
    constexpr int Attackers = 64;
    std::vector<std::unique_ptr<RawClient>> attackers(Attackers);
    for (const Clock::time_point end = Clock::now() + 8s; Clock::now() < end; std::this_thread::sleep_for(100ms)) {
        for (int i = 0; i < Attackers; ++i) {
            if (attackers[i] && !attackers[i]->IsEnded()) continue;
            attackers[i] = std::make_unique<RawClient>(port, fmt::format("127.0.2.{}", 1 + i));
            attackers[i]->Send(begun);
        }
    }
    ExpectServed(player->Stop(), "64 addresses whose bodies stop after 1.5 MiB");
    EXPECT_THAT(server.Output(), testing::HasSubstr("Cutting off requests of the addresses that hold the most memory"));
}

TEST(MemoryAttack, HeadersThatNeverEndCountAgainstTheirAddress) {
    const Files::TemporaryFolder data;
    // A small memory for bodies and replies, so that an address's share of it is soon spent.
    constexpr std::size_t Budget = std::size_t{16} << 20;
    ServerProcess server(data.Path(), {"--listen", "127.0.0.1:0", "--max-body-memory", std::to_string(Budget)});
    const int port = server.AwaitPort();
    const auto player = Bystander::Saving(port, std::string(Player));
    player->Start();
    // Each connection sends headers just short of their bound and never ends them. Before headers counted, the 256
    // connections of each address were all held, unanswered; 20,000 such connections held 540 MB, or 1.5 GB over TLS.
    const std::string headers = "GET /health HTTP/1.1\r\nHost: test\r\nX-Padding: " + std::string(16000, 'p');
    constexpr int Connections = 1024;
    std::vector<std::unique_ptr<RawClient>> attackers;
    for (int i = 0; i < Connections; ++i) {
        attackers.push_back(std::make_unique<RawClient>(port, fmt::format("127.0.2.{}", 1 + i % 4)));
        attackers.back()->Send(headers);
    }
    std::this_thread::sleep_for(3s);
    ExpectServed(player->Stop(), "1,024 connections whose headers never end");
    const auto refused = std::ranges::count_if(
        attackers, [](const auto& attacker) { return attacker->Read(5ms, true).text.starts_with("HTTP/1.1 503"); });
    // An address's share of 2 MiB holds about 80 of them.
    EXPECT_GT(refused, Connections / 2);
    EXPECT_LT(PeakMemoryBytes(server.Id()), MostMemory);
}

}  // namespace
}  // namespace Tessal
