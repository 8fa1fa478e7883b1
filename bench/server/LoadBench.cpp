// Thousands of players, and thousands of slow clients, against one real `tessal-server` on loopback.
//
// TESSAL_LOAD_PLAYERS and TESSAL_LOAD_SECONDS shrink the load for a quick look; PostgreSQL needs
// TESSAL_BENCH_POSTGRES, as the other server benches do. TESSAL_LOAD_ATTACKS picks the attacks that run beside the
// players in PlayersBesideAttacksOnSqlite: declared, guesses, bombs, unread, deletions, signups, writes.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "backend/storage/PostgresStorage.h"
#include "backend/storage/SqliteStorage.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "cloud/GameDocument.h"
#include "protocol/Message.h"
#include "protocol/QueryCriteria.h"
#include "protocol/Secrets.h"
#include "protocol/Write.h"
#include "server/LoadedServer.h"
#include "support/TestDatabase.h"

namespace Tessal {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using asio::awaitable;
using asio::ip::tcp;
using Bench::LoadedServer;

constexpr auto Tuple = asio::as_tuple(asio::use_awaitable);
constexpr std::string_view Password = "correct horse battery";
constexpr int NumHubs = 4;
constexpr int VisitorsPerHub = 250;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// A loopback address of its own for each client, as players come from many places. None ends in 0 or 255.
asio::ip::address_v4 SourceAddress(int block, int number) {
    return asio::ip::address_v4((127u << 24) | (static_cast<unsigned>(block) << 16) |
                                (static_cast<unsigned>(number / 254) << 8) | static_cast<unsigned>(number % 254 + 1));
}

std::string PlayerAddress(int number) {
    return fmt::format("player{}@example.org", number);
}

/// What the game writes for an account, made straight in the store, since hashing ten thousand passwords one by
/// one would take the bench minutes before it starts. They share one password and so one hash.
void AddPlayers(Storage& storage, int numPlayers) {
    const std::string hash = Secrets::HashPassword(Password);
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    const std::string month = DateTime::UtcNow().Format("yyyy-MM");
    constexpr int PerTransaction = 500;
    for (int first = 0; first < numPlayers; first += PerTransaction) {
        storage.Write([&](Transaction& transaction) {
            for (int number = first; number < std::min(numPlayers, first + PerTransaction); ++number) {
                const std::string id = fmt::format("player{:06}", number);
                const std::string address = PlayerAddress(number);
                transaction.Put("accounts/" + id, id,
                                {{"address", address}, {"passwordHash", hash}, {"createdAt", now}});
                transaction.Put("identities/" + Secrets::Digest("password:" + address), id, {{"userId", id}});
                transaction.Put("users/" + id, id, {{"nickname", id}, {"registrationDate", now}});
                transaction.Put(fmt::format("challenges/{}/players/{}", month, id), id, {{"stars", number % 97}});
                if (number < NumHubs * VisitorsPerHub) {
                    transaction.Put(fmt::format("location_states/hub_{}/players/{}", number % NumHubs, id), id,
                                    {{"id", id}, {"avatar", {{"hairId", number % 6}}}, {"timestamp", now + number}});
                }
            }
        });
    }
}

/// Latencies and failures of many players at once.
class Tally {
public:
    void Served(std::string_view kind, Clock::duration latency) {
        const std::scoped_lock lock(mutex);
        const double milliseconds = std::chrono::duration<double, std::milli>(latency).count();
        latencies.push_back(milliseconds);
        served[std::string(kind)].push_back(milliseconds);
    }
    void Failed(std::string_view what) {
        const std::scoped_lock lock(mutex);
        ++failures[std::string(what)];
    }

    int NumFailed() const {
        int sum = 0;
        for (const auto& [what, count] : failures) sum += count;
        return sum;
    }
    std::size_t NumServed() const { return latencies.size(); }

    /// Milliseconds below which `share` of the requests were answered.
    double Percentile(double share) {
        if (latencies.empty()) return 0;
        std::ranges::sort(latencies);
        return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(share * latencies.size()))];
    }
    double Slowest() const { return latencies.empty() ? 0 : *std::ranges::max_element(latencies); }

    std::string Describe() {
        std::string text;
        for (auto& [kind, times] : served) {
            std::ranges::sort(times);
            text += fmt::format("{} {} (p99 {:.1f} ms), ", times.size(), kind, times[times.size() * 99 / 100]);
        }
        for (const auto& [what, count] : failures) text += fmt::format("{} failed ({}), ", count, what);
        return text.empty() ? "nothing" : text.substr(0, text.size() - 2);
    }

private:
    std::mutex mutex;
    std::vector<double> latencies;
    std::map<std::string, std::vector<double>> served;
    std::map<std::string, int> failures;
};

/// One keep-alive connection of one client, opened again if the server closes it.
class Connection {
public:
    Connection(asio::any_io_executor executor, tcp::endpoint server, asio::ip::address_v4 source)
        : stream(executor), server(server), source(source) {}

    /// The reply, or an empty optional after a failure that `tally` has been told of. A kept connection that the
    /// server has closed meanwhile is opened again, as any client of HTTP does.
    awaitable<std::optional<http::response<http::string_body>>> Exchange(http::verb verb, std::string_view target,
                                                                         std::string body, const std::string& token,
                                                                         Clock::duration timeout, Tally& tally,
                                                                         bool mayBeToldToWait = false) {
        http::request<http::string_body> request{verb, std::string(target), 11};
        request.set(http::field::host, "127.0.0.1");
        request.keep_alive(true);
        if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
        if (verb == http::verb::post) {
            request.set(http::field::content_type, "application/json");
            request.body() = std::move(body);
            request.prepare_payload();
        }
        for (int attempt = 0;; ++attempt) {
            const bool wasOpen = stream.socket().is_open();
            if (!wasOpen) {
                beast::error_code error;
                stream.socket().open(tcp::v4(), error);
                if (!error) stream.socket().bind({source, 0}, error);
                stream.expires_after(timeout);
                if (!error) std::tie(error) = co_await stream.async_connect(server, Tuple);
                if (error) {
                    tally.Failed("connect: " + error.message());
                    stream.close();
                    co_return std::nullopt;
                }
            }
            stream.expires_after(timeout);
            auto [error, written] = co_await http::async_write(stream, request, Tuple);
            http::response_parser<http::string_body> parser;
            parser.body_limit(std::size_t{64} << 20);
            if (!error) std::tie(error, std::ignore) = co_await http::async_read(stream, buffer, parser, Tuple);
            if (error) {
                stream.close();
                buffer.clear();
                const bool closedWhileKept =
                    wasOpen && attempt == 0 && !parser.got_some() &&
                    (error == http::error::end_of_stream || error == asio::error::connection_reset ||
                     error == asio::error::broken_pipe);
                if (closedWhileKept) {
                    ++reopened;
                    continue;
                }
                tally.Failed(error == beast::error::timeout ? "timed out" : "connection: " + error.message());
                co_return std::nullopt;
            }
            http::response<http::string_body> response = parser.release();
            if (!response.keep_alive()) stream.close();
            if (response.result_int() == 429 && mayBeToldToWait) {
                ++toldToWait;
                co_return std::nullopt;
            }
            if (response.result_int() != 200) {
                tally.Failed(fmt::format("status {}", response.result_int()));
                co_return std::nullopt;
            }
            co_return response;
        }
    }

    /// How often a kept connection had been closed by the server.
    int reopened = 0;
    /// How often a request that may be was told to wait and try again.
    int toldToWait = 0;

    void Close() { stream.close(); }

private:
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    tcp::endpoint server;
    asio::ip::address_v4 source;
};

awaitable<void> SleepUntil(Clock::time_point when) {
    asio::steady_timer timer(co_await asio::this_coro::executor, when);
    co_await timer.async_wait(Tuple);
}

struct Crowd {
    tcp::endpoint server;
    int numPlayers = 0;
    Clock::duration window{};
    std::atomic<int> numSignedIn = 0;
    std::atomic<int> numTried = 0;
    /// Kept connections that the server had closed by the time of the next request.
    std::atomic<int> numReopened = 0;
    std::atomic<int> signInsUnderWay = 0;
    /// Sign-ins told that the server was busy checking passwords, and tried again.
    std::atomic<int> numToldToWait = 0;
    /// Set when the last player is in; the window starts a second later.
    std::atomic<Clock::rep> allInAt{0};
    Tally signIns;
    Tally play;
};

std::string SaveBody(const std::string& userId, const std::string& stream, std::int64_t sequence) {
    const std::vector<Write> writes{{.kind = Write::Kind::Merge,
                                     .path = "users/" + userId + "/games/tessal_saga",
                                     .fields = GameDocument(static_cast<int>(sequence))}};
    return DumpJson(
        {{"batches", Json::array({{{"stream", stream}, {"sequence", sequence}, {"writes", WritesToJson(writes)}}})},
         {"readBack", Json::array()}});
}

/// Signs in once, then saves every 10 s, reads a hub every 30 s and the leaderboard every minute, from a moment of
/// its own in each period, until the window closes.
awaitable<void> Play(Crowd& crowd, int number) {
    constexpr int MostSignInsAtOnce = 64;
    Connection connection(co_await asio::this_coro::executor, crowd.server, SourceAddress(1, number));
    std::mt19937 random(number);

    // Passwords are slow to check on purpose, so the players do not all knock at once.
    while (crowd.signInsUnderWay.fetch_add(1) >= MostSignInsAtOnce) {
        crowd.signInsUnderWay.fetch_sub(1);
        co_await SleepUntil(Clock::now() + 5ms + std::chrono::milliseconds(random() % 20));
    }
    std::string token;
    std::string userId;
    for (int attempt = 0; attempt < 3 && token.empty(); ++attempt) {
        const Clock::time_point start = Clock::now();
        const int toldToWait = connection.toldToWait;
        const auto reply = co_await connection.Exchange(
            http::verb::post, Endpoint::SignIn, DumpJson({{"address", PlayerAddress(number)}, {"password", Password}}),
            "", 120s, crowd.signIns, true);
        // A player told that the server is busy checking passwords taps again a moment later.
        if (connection.toldToWait != toldToWait) {
            --attempt;
            co_await SleepUntil(Clock::now() + 100ms + std::chrono::milliseconds(random() % 400));
            continue;
        }
        if (!reply) continue;
        crowd.signIns.Served("sign-in", Clock::now() - start);
        const Json session = ParseJson(reply->body());
        token = session.at("token");
        userId = session.at("userId");
    }
    crowd.signInsUnderWay.fetch_sub(1);
    if (!token.empty()) ++crowd.numSignedIn;
    if (crowd.numTried.fetch_add(1) + 1 == crowd.numPlayers) {
        Clock::rep none = 0;
        crowd.allInAt.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
    }
    if (token.empty()) co_return;

    while (crowd.allInAt == 0) co_await SleepUntil(Clock::now() + 200ms);
    const Clock::time_point start = Clock::time_point(Clock::duration(crowd.allInAt.load())) + 1s;
    const Clock::time_point end = start + crowd.window;

    struct Habit {
        std::string_view kind;
        Clock::duration period;
        Clock::time_point next;
    };
    const auto offset = [&](Clock::duration period) {
        return start + std::chrono::milliseconds(random() %
                                                 std::chrono::duration_cast<std::chrono::milliseconds>(period).count());
    };
    std::array habits{Habit{"saves", 10s, offset(10s)}, Habit{"hub reads", 30s, offset(30s)},
                      Habit{"leaderboards", 60s, offset(60s)}};
    const std::string stream = Secrets::NewId();
    const std::string hub =
        DumpJson(QueryCriteria{.collection = fmt::format("location_states/hub_{}/players", number % NumHubs),
                               .orderBy = "timestamp",
                               .descending = true,
                               .limit = 10}
                     .ToJson());
    std::int64_t sequence = 0;
    for (;;) {
        Habit& habit = *std::ranges::min_element(habits, {}, &Habit::next);
        if (habit.next >= end) break;
        co_await SleepUntil(habit.next);
        habit.next += habit.period;
        std::string_view target = Endpoint::QueryDocuments;
        std::string body = hub;
        if (habit.kind == "saves") {
            target = Endpoint::Commit;
            body = SaveBody(userId, stream, ++sequence);
        } else if (habit.kind == "leaderboards") {
            target = "/v1/functions/challenges-getPlayerLeaderboardV2";
            body = R"({"offset":0})";
        }
        const Clock::time_point sent = Clock::now();
        if (co_await connection.Exchange(http::verb::post, target, std::move(body), token, 30s, crowd.play)) {
            crowd.play.Served(habit.kind, Clock::now() - sent);
        }
    }
    crowd.numReopened += connection.reopened;
    crowd.numToldToWait += connection.toldToWait;
    connection.Close();
}

/// Runs what `start` begins on a few threads until it is done, sampling the server as it goes. Whatever is still
/// under way at `deadline` is dropped. What `start` puts on its second context runs on threads of its own, as a
/// client elsewhere would, so that it takes no time from the first's.
template <class Start>
void RunOnThreads(LoadedServer& server, Clock::time_point deadline, Start start) {
    constexpr int NumThreads = 4;
    asio::io_context context(NumThreads);
    asio::io_context aside(NumThreads);
    start(context, aside);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < NumThreads; ++thread) threads.emplace_back([&] { context.run(); });
    for (int thread = 0; thread < NumThreads; ++thread) threads.emplace_back([&] { aside.run(); });
    while (!context.stopped() && Clock::now() < deadline) {
        server.Sample();
        std::this_thread::sleep_for(100ms);
    }
    server.Sample();
    context.stop();
    aside.stop();
}

/// Starts, beside the players, whatever else is to run while they play.
using Beside = std::function<void(asio::io_context&, Crowd&)>;

void PlayersOn(benchmark::State& state, const std::string& dataFolder, const std::vector<std::string>& arguments,
               const Beside& beside = {}) {
    // Both this process and the server hold a socket for each player.
    const std::size_t openFiles = Files::RaiseOpenFileLimit();
    Crowd crowd;
    crowd.numPlayers = Setting("TESSAL_LOAD_PLAYERS", 10'000);
    crowd.window = std::chrono::seconds(Setting("TESSAL_LOAD_SECONDS", 60));
    if (openFiles < static_cast<std::size_t>(crowd.numPlayers) + 100) {
        const std::string reason =
            fmt::format("Only {} files may be open here, too few for {} players", openFiles, crowd.numPlayers);
        state.SkipWithError(reason.c_str());
        return;
    }
    LoadedServer server(dataFolder, arguments);
    crowd.server = {asio::ip::make_address_v4(server.Host()), static_cast<unsigned short>(server.Port())};

    // A server that cannot take them all in five minutes has failed; the window then opens without the rest.
    const auto mostToSignIn = std::chrono::seconds(Setting("TESSAL_LOAD_RAMP_SECONDS", 300));
    Clock::time_point began{};
    for (auto _ : state) {
        began = Clock::now();
        RunOnThreads(server, began + mostToSignIn + crowd.window + 60s,
                     [&](asio::io_context& context, asio::io_context& aside) {
                         for (int number = 0; number < crowd.numPlayers; ++number) {
                             asio::co_spawn(context, Play(crowd, number), asio::detached);
                         }
                         if (beside) beside(aside, crowd);
                         asio::co_spawn(
                             context,
                             [&]() -> awaitable<void> {
                                 while (crowd.allInAt == 0 && Clock::now() < began + mostToSignIn) {
                                     co_await SleepUntil(Clock::now() + 1s);
                                 }
                                 Clock::rep none = 0;
                                 crowd.allInAt.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
                             },
                             asio::detached);
                     });
    }
    const double secondsToSignIn =
        crowd.allInAt
            ? std::chrono::duration<double>(Clock::time_point(Clock::duration(crowd.allInAt.load())) - began).count()
            : 0;
    const double windowSeconds = std::chrono::duration<double>(crowd.window).count();
    state.counters["players"] = crowd.numPlayers;
    state.counters["perSecond"] = static_cast<double>(crowd.play.NumServed()) / windowSeconds;
    state.counters["p50ms"] = crowd.play.Percentile(0.5);
    state.counters["p99ms"] = crowd.play.Percentile(0.99);
    state.counters["slowestMs"] = crowd.play.Slowest();
    state.counters["errors"] =
        crowd.play.NumFailed() + crowd.signIns.NumFailed() + (crowd.numPlayers - crowd.numSignedIn.load());
    state.counters["peakMB"] = server.PeakMegabytes();
    state.counters["threads"] = server.MostThreads();
    state.SetLabel("goal: no errors, p99 under 50 ms on SQLite, under 1,000 MB, threads whatever the players");
    fmt::print(stderr,
               "{} players signed in within {:.1f} s (sign-in p50 {:.0f} ms, p99 {:.0f} ms; {}; told {} times to try "
               "again).\n",
               crowd.numSignedIn.load(), secondsToSignIn, crowd.signIns.Percentile(0.5), crowd.signIns.Percentile(0.99),
               crowd.signIns.Describe(), crowd.numToldToWait.load());
    fmt::print(stderr, "Then in {:.0f} s: {}; {} kept connections had been closed by the server.\n", windowSeconds,
               crowd.play.Describe(), crowd.numReopened.load());
}

void PlayersOnSqlite(benchmark::State& state) {
    const Files::TemporaryFolder data;
    {
        SqliteStorage storage(data.Path() + "/backend.db");
        AddPlayers(storage, Setting("TESSAL_LOAD_PLAYERS", 10'000));
    }
    PlayersOn(state, data.Path(), {});
}
BENCHMARK(PlayersOnSqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Needs a PostgreSQL that flushes its commits, such as `tools/throwaway_postgres.sh start FOLDER --durable`.
void PlayersOnPostgres(benchmark::State& state) {
    const TestDatabase database("TESSAL_BENCH_POSTGRES");
    if (!database.Exists()) {
        state.SkipWithError("Set TESSAL_BENCH_POSTGRES to the postgresql:// URL of a server to measure on");
        return;
    }
    {
        PostgresStorage storage(database.Url());
        AddPlayers(storage, Setting("TESSAL_LOAD_PLAYERS", 10'000));
    }
    const Files::TemporaryFolder data;
    PlayersOn(state, data.Path(), {"--database", database.Url()});
}
BENCHMARK(PlayersOnPostgres)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Accounts made straight in the store, each with a session, for attackers who need to be signed in.
struct Attackers {
    /// Each on the frontier board and this month's, to be deleted while the players play.
    std::vector<std::string> throwawayTokens;
    /// Keeps 7 MiB of games, which one query reads back whole.
    std::string readerToken;
    std::string readerGames;
    /// Each sends commits of 32 batches of 380 writes, one after another.
    std::vector<std::string> writerTokens;
    std::vector<std::string> writerIds;
};

Attackers AddAttackers(Storage& storage, int numThrowaways) {
    Attackers attackers;
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    const std::string month = DateTime::UtcNow().Format("yyyy-MM");
    const auto addAccount = [&](Transaction& transaction, const std::string& id) {
        transaction.Put("accounts/" + id, id, {{"address", id + "@example.org"}, {"createdAt", now}});
        transaction.Put("users/" + id, id, {{"nickname", id}, {"registrationDate", now}});
        std::string token = Secrets::NewToken();
        transaction.Put("sessions/" + Secrets::Digest(token), id,
                        {{"userId", id}, {"createdAt", now}, {"usedAt", now}});
        return token;
    };
    storage.Write([&](Transaction& transaction) {
        for (int number = 0; number < numThrowaways; ++number) {
            const std::string id = fmt::format("throwaway{:06}", number);
            attackers.throwawayTokens.push_back(addAccount(transaction, id));
            // High on both boards, so that each deletion changes them.
            transaction.Put(fmt::format("challenges/{}/players/{}", month, id), id, {{"stars", 100 + number}});
            transaction.Put("ombervale/frontier/leaderboard/" + id, id, {{"userId", id}, {"total", 100 + number}});
        }
        for (int number = 0; number < 32; ++number) {
            attackers.writerIds.push_back(fmt::format("writer{:06}", number));
            attackers.writerTokens.push_back(addAccount(transaction, attackers.writerIds.back()));
        }
        attackers.readerToken = addAccount(transaction, "reader000000");
        attackers.readerGames = "users/reader000000/games";
        for (int game = 0; game < 8; ++game) {
            transaction.Put(fmt::format("{}/g{}", attackers.readerGames, game), "reader000000",
                            {{"text", std::string(900'000, 'x')}});
        }
    });
    return attackers;
}

/// What the attackers were answered, by kind of attack.
struct AttackTally {
    std::mutex mutex;
    std::map<std::string, std::map<std::string, int>> outcomes;

    void Note(const std::string& attack, const std::string& outcome) {
        const std::scoped_lock lock(mutex);
        ++outcomes[attack][outcome];
    }
    std::string Describe() {
        const std::scoped_lock lock(mutex);
        std::string text;
        for (const auto& [attack, seen] : outcomes) {
            text += "  " + attack + ":";
            for (const auto& [outcome, count] : seen) text += fmt::format(" {} {},", count, outcome);
            text.back() = '\n';
        }
        return text;
    }
};

/// Sends `request` on a connection of its own from `source`, and gives the reply's status, or what went wrong. Reads
/// the reply only where `reads`; otherwise holds the connection for `hold` without reading a byte.
awaitable<std::string> SendRaw(tcp::endpoint server, asio::ip::address_v4 source, std::string request, bool reads,
                               Clock::duration hold) {
    using namespace asio::experimental::awaitable_operators;
    const auto executor = co_await asio::this_coro::executor;
    tcp::socket socket(executor);
    beast::error_code error;
    socket.open(tcp::v4(), error);
    if (!error) socket.bind({source, 0}, error);
    if (!error) std::tie(error) = co_await socket.async_connect(server, Tuple);
    if (error) co_return "connect: " + error.message();
    asio::steady_timer deadline(executor, Clock::now() + hold);
    // A body that the server refuses before it has all come is cut short, which is the answer.
    const auto written =
        co_await (asio::async_write(socket, asio::buffer(request), Tuple) || deadline.async_wait(Tuple));
    if (written.index() == 1) co_return "held";
    if (!reads) {
        co_await deadline.async_wait(Tuple);
        co_return "held unread";
    }
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(std::size_t{64} << 20);
    const auto read = co_await (http::async_read(socket, buffer, parser, Tuple) || deadline.async_wait(Tuple));
    if (read.index() == 1) co_return "no answer";
    if (std::get<0>(std::get<0>(read)) && !parser.is_header_done()) co_return "connection closed";
    co_return fmt::format("status {}", parser.get().result_int());
}

std::string PostText(std::string_view target, const std::string& body, const std::string& token = "") {
    std::string text =
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n",
                    target, body.size());
    if (!token.empty()) text += "Authorization: Bearer " + token + "\r\n";
    return text + "\r\n" + body;
}

/// Keeps sending `request` from `source`, one after another, until `end`.
awaitable<void> Repeat(tcp::endpoint server, asio::ip::address_v4 source, std::function<std::string(int)> request,
                       bool reads, Clock::duration hold, Clock::duration pause, Clock::time_point end,
                       AttackTally& tally, std::string attack) {
    for (int sent = 0; Clock::now() < end; ++sent) {
        tally.Note(attack, co_await SendRaw(server, source, request(sent), reads,
                                            std::min(hold, Clock::duration(end - Clock::now()))));
        co_await SleepUntil(std::min(end, Clock::now() + pause));
    }
}

/// Starts the attacks of an outsider once the players are in, each from addresses of its own, until the window ends.
Beside Attack(const Attackers& attackers, AttackTally& tally) {
    return [&attackers, &tally](asio::io_context& context, Crowd& crowd) {
        asio::co_spawn(
            context,
            [&attackers, &tally, &crowd, &context]() -> awaitable<void> {
                while (crowd.allInAt == 0) co_await SleepUntil(Clock::now() + 200ms);
                const Clock::time_point end =
                    Clock::time_point(Clock::duration(crowd.allInAt.load())) + 1s + crowd.window;
                const tcp::endpoint server = crowd.server;
                const auto spawn = [&](int block, int number, std::function<std::string(int)> request, bool reads,
                                       Clock::duration hold, Clock::duration pause, std::string attack) {
                    asio::co_spawn(asio::make_strand(context),
                                   Repeat(server, SourceAddress(block, number), std::move(request), reads, hold, pause,
                                          end, tally, std::move(attack)),
                                   asio::detached);
                };
                // TESSAL_LOAD_ATTACKS names those to run, such as "guesses,bombs"; all of them run without it.
                const char* chosen = std::getenv("TESSAL_LOAD_ATTACKS");
                const auto runs = [chosen](std::string_view name) {
                    return !chosen || !*chosen || std::string_view(chosen).find(name) != std::string_view::npos;
                };
                // Bodies declared at 8 MiB that never come, renewed every 25 s, from 64 addresses.
                const std::string declared =
                    "POST /v1/documents/commit HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                    "Content-Length: 8388608\r\n\r\n";
                for (int i = 0; runs("declared") && i < 64; ++i) {
                    spawn(4, i, [declared](int) { return declared; }, false, 25s, 0s, "8 MiB declared, none sent");
                }
                // Wrong sign-ins, mostly for accounts that do not exist, from 4 addresses.
                for (int i = 0; runs("guesses") && i < 16; ++i) {
                    spawn(
                        5, i % 4,
                        [i](int sent) {
                            return PostText(Endpoint::SignIn,
                                            DumpJson({{"address", fmt::format("nobody{}.{}@example.org", i, sent)},
                                                      {"password", "a wrong guess"}}));
                        },
                        true, 30s, 0s, "wrong sign-ins");
                }
                // 8 MiB of empty maps to sign-in, 8 at once.
                const auto bomb = std::make_shared<std::string>();
                *bomb = "[";
                while (bomb->size() + 3 < (std::size_t{8} << 20)) *bomb += "{},";
                bomb->back() = ']';
                const auto bombRequest = std::make_shared<std::string>(PostText(Endpoint::SignIn, *bomb));
                for (int i = 0; runs("bombs") && i < 8; ++i) {
                    spawn(6, i, [bombRequest](int) { return *bombRequest; }, true, 60s, 1s, "8 MiB of empty maps");
                }
                // Readers of a 7 MiB reply who never read it, 100 at once.
                const std::string query = PostText(
                    Endpoint::QueryDocuments, DumpJson({{"collection", attackers.readerGames}}), attackers.readerToken);
                for (int i = 0; runs("unread") && i < 100; ++i) {
                    spawn(7, i, [query](int) { return query; }, false, 30s, 0s, "7 MiB replies never read");
                }
                // The throwaway accounts deleted, about 28 a second.
                if (runs("deletions"))
                    asio::co_spawn(
                        context,
                        [&attackers, &tally, server, end]() -> awaitable<void> {
                            for (std::size_t i = 0; i < attackers.throwawayTokens.size() && Clock::now() < end; ++i) {
                                const Clock::time_point sent = Clock::now();
                                tally.Note("deletions",
                                           co_await SendRaw(server, SourceAddress(8, static_cast<int>(i)),
                                                            PostText(std::string(Endpoint::FunctionPrefix) +
                                                                         std::string(DeletePlayerFunction),
                                                                     "{}", attackers.throwawayTokens[i]),
                                                            true, 30s));
                                co_await SleepUntil(sent + 36ms);
                            }
                        },
                        asio::detached);
                // 32 accounts on 32 addresses, each sending a commit of 32 batches of 380 small writes as soon as
                // the last is answered.
                for (int i = 0; runs("writes") && i < 32; ++i) {
                    const std::string& id = attackers.writerIds[i];
                    auto batchWrites = std::make_shared<std::vector<std::string>>();
                    for (int b = 0; b < 32; ++b) {
                        Json writes = Json::array();
                        for (int w = 0; w < 380; ++w) {
                            writes.push_back({{"kind", "set"},
                                              {"path", fmt::format("users/{}/games/w{}_{}", id, b, w)},
                                              {"fields", Json::object()}});
                        }
                        batchWrites->push_back(DumpJson(writes));
                    }
                    spawn(
                        10, i,
                        [batchWrites, token = attackers.writerTokens[i]](int sent) {
                            std::string body = R"({"batches":[)";
                            for (std::size_t b = 0; b < batchWrites->size(); ++b) {
                                body += fmt::format(R"({}{{"stream":"flood","sequence":{},"writes":{}}})",
                                                    b == 0 ? "" : ",", sent * 32 + static_cast<int>(b) + 1,
                                                    (*batchWrites)[b]);
                            }
                            return PostText(Endpoint::Commit, body + "]}", token);
                        },
                        true, 60s, 0s, "commits of 32 batches of 380 writes from 32 accounts");
                }
                // Sign-ups from one address, 8 at once.
                for (int i = 0; runs("signups") && i < 8; ++i) {
                    spawn(
                        9, 0,
                        [i](int sent) {
                            return PostText(Endpoint::CreateAccount,
                                            DumpJson({{"address", fmt::format("flood{}.{}@example.org", i, sent)},
                                                      {"password", "correct horse"}}));
                        },
                        true, 30s, 0s, "sign-ups from one address");
                }
            },
            asio::detached);
    };
}

/// The 10,000 players on SQLite, while one outsider attacks the server from other addresses all the while.
void PlayersBesideAttacksOnSqlite(benchmark::State& state) {
    const Files::TemporaryFolder data;
    Attackers attackers;
    {
        SqliteStorage storage(data.Path() + "/backend.db");
        AddPlayers(storage, Setting("TESSAL_LOAD_PLAYERS", 10'000));
        attackers = AddAttackers(storage, 277);
    }
    AttackTally tally;
    PlayersOn(state, data.Path(), {}, Attack(attackers, tally));
    state.SetLabel("goal: no errors, p99 under 100 ms, under 1,000 MB, beside the attacks");
    fmt::print(stderr, "The attackers were answered:\n{}", tally.Describe());
}
BENCHMARK(PlayersBesideAttacksOnSqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Sends a request's first line and then a header line every 5 s, and starts again when the server gives up on it.
awaitable<void> DripHeaders(tcp::endpoint server, int number, Clock::time_point end, std::atomic<int>& cutOff) {
    using namespace asio::experimental::awaitable_operators;
    const auto executor = co_await asio::this_coro::executor;
    while (Clock::now() < end) {
        tcp::socket socket(executor);
        beast::error_code error;
        socket.open(tcp::v4(), error);
        if (!error) socket.bind({SourceAddress(2, number), 0}, error);
        if (!error) std::tie(error) = co_await socket.async_connect(server, Tuple);
        std::string line = "POST /v1/documents/get HTTP/1.1\r\n";
        bool answered = false;
        for (int header = 0; !error && !answered && Clock::now() < end; ++header) {
            std::tie(error, std::ignore) = co_await asio::async_write(socket, asio::buffer(line), Tuple);
            line = fmt::format("X-Slow-{}: {}\r\n", header, number);
            // Whatever the server sends, a refusal or its end of the connection, means that it gave up.
            asio::steady_timer next(executor, std::min(end, Clock::now() + 5s));
            char byte = 0;
            answered =
                !error &&
                (co_await (socket.async_read_some(asio::buffer(&byte, 1), Tuple) || next.async_wait(Tuple))).index() ==
                    0;
        }
        if (answered || error) ++cutOff;
        socket.close(error);
        co_await SleepUntil(Clock::now() + 100ms);
    }
}

/// Asks for /health ten times a second over one keep-alive connection.
awaitable<void> AskForHealth(tcp::endpoint server, Clock::time_point end, Tally& tally) {
    Connection connection(co_await asio::this_coro::executor, server, SourceAddress(3, 0));
    while (Clock::now() < end) {
        const Clock::time_point sent = Clock::now();
        if (co_await connection.Exchange(http::verb::get, Endpoint::Health, "", "", 10s, tally)) {
            tally.Served("health", Clock::now() - sent);
        }
        co_await SleepUntil(sent + 100ms);
    }
    connection.Close();
}

void SlowClients(benchmark::State& state) {
    constexpr int NumSlow = 2'000;
    const auto duration = std::chrono::seconds(Setting("TESSAL_LOAD_SECONDS", 60) / 2);
    if (Files::RaiseOpenFileLimit() < NumSlow + 100) {
        state.SkipWithError("Too few files may be open here for 2,000 slow clients (ulimit -Hn)");
        return;
    }
    const Files::TemporaryFolder data;
    LoadedServer server(data.Path(), {});
    const tcp::endpoint endpoint{asio::ip::make_address_v4(server.Host()), static_cast<unsigned short>(server.Port())};
    Tally health;
    std::atomic<int> cutOff = 0;
    for (auto _ : state) {
        RunOnThreads(server, Clock::now() + duration + 30s, [&](asio::io_context& context, asio::io_context&) {
            const Clock::time_point end = Clock::now() + duration;
            for (int number = 0; number < NumSlow; ++number) {
                // On a strand: the read and the timer that race for the next line must not finish on two threads.
                asio::co_spawn(asio::make_strand(context), DripHeaders(endpoint, number, end, cutOff), asio::detached);
            }
            // Once they have all begun.
            asio::co_spawn(
                context,
                [&, end]() -> awaitable<void> {
                    co_await SleepUntil(Clock::now() + 2s);
                    co_await AskForHealth(endpoint, end, health);
                },
                asio::detached);
        });
    }
    state.counters["slowClients"] = NumSlow;
    state.counters["cutOff"] = cutOff.load();
    state.counters["healthP99ms"] = health.Percentile(0.99);
    state.counters["healthSlowestMs"] = health.Slowest();
    state.counters["errors"] = health.NumFailed();
    state.counters["threads"] = server.MostThreads();
    state.SetLabel("goal: /health answered in under 100 ms");
    fmt::print(stderr, "Beside {} slow clients, cut off {} times: {}.\n", NumSlow, cutOff.load(), health.Describe());
}
BENCHMARK(SlowClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tessal
