/*
 * Measures how the cloud client and the backend cope with saves and with reads from a large store.
 * The save benchmarks on the server drive an HttpServer from many threads, count the replies whose
 * first error is null and divide by the time from SecondsFor. Documents of the same kind then go
 * straight into SQLite or PostgreSQL, and the ratio of the two rates tells what the server costs.
 * The read benchmarks leave out HTTP and hand their requests directly to a backend that holds
 * 100,000 players.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "apps/common/OpenCloud.h"
#include "backend/Backend.h"
#include "backend/http/HttpServer.h"
#include "backend/storage/PostgresConnection.h"
#include "backend/storage/PostgresStorage.h"
#include "backend/storage/SqliteStorage.h"
#include "base/MainQueue.h"
#include "cloud/GameDocument.h"
#include "cloud/transport/HttpTransport.h"
#include "protocol/FieldValue.h"
#include "protocol/Write.h"
#include "sqlite/SqliteConnection.h"
#include "support/TestDatabase.h"

namespace Tessal {
namespace {

using MainQueue::Wait;

// Everything up to the action's return is timed, destructors included. The callers that start
// threads keep them in a local vector of std::jthread, so the time runs until the last thread has
// joined.
template <class Action>
double SecondsFor(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct BenchBackend {
    Json SignUp(int number) { return SignUpOn(backend, number); }

    static Json SignUpOn(Backend& backend, int number) {
        const Json body{{"address", fmt::format("{}@example.org", number)}, {"password", "correct horse"}};
        return backend.Handle(Request::Post(Endpoint::CreateAccount, body), DateTime::UtcNow()).ToJson();
    }

    // The order matters: the path needs the folder and the backend needs the path, and destruction
    // in reverse lets the folder outlive the backend whose database lies in it.
    Files::TemporaryFolder folder;
    std::string file = folder.Path() + "/backend.db";
    Backend backend{std::make_unique<SqliteStorage>(file), {.configFile = Files::InProject("hosted/config.json")}};
};

void HandOverAWrite(benchmark::State& state) {
    const Files::TemporaryFolder folder;
    const auto cloud = OpenCloud({.dataFolder = folder.Path()});
    const std::string userId = Wait(cloud->auth.CreateUser("ann@example.org", "correct horse")).id;
    const DocumentReference game = cloud->documents.Document("users/" + userId + "/games/tessal_saga");
    int revision = 0;
    for (auto _ : state) {
        // Building the document and waiting for pending writes stay outside the manual time, so
        // only the call to Merge is measured, and each call starts after the earlier writes have
        // been waited for.
        Json fields = GameDocument(++revision);
        state.SetIterationTime(SecondsFor([&] { game.Merge(std::move(fields)); }));
        Wait(cloud->documents.WaitForPendingWrites());
    }
    state.SetLabel("goal: under 200 us");
}
BENCHMARK(HandOverAWrite)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

constexpr int NumClients = 16;
constexpr int SavesPerClient = 100;

/// One commit for each document, on a connection as durable as the server's.
double BareSavesPerSecond(const std::string& file) {
    constexpr const char* Schema[] = {"CREATE TABLE games (id INTEGER PRIMARY KEY, fields TEXT)"};
    SqliteConnection database(file, Schema);
    std::vector<std::string> texts;
    for (int save = 0; save < SavesPerClient; ++save) texts.push_back(DumpJson(GameDocument(save)));
    return NumClients * SavesPerClient / SecondsFor([&] {
               // Going round the clients for each text makes 16 * 100 = 1,600 writes but leaves 16
               // rows: each is inserted once and replaced 99 times.
               for (const std::string& text : texts) {
                   for (std::int64_t client = 0; client < NumClients; ++client) {
                       database.Execute("INSERT OR REPLACE INTO games VALUES (?, ?)", client, text);
                   }
               }
           });
}

// All of one player's saves merge into the same document, under sequence numbers that count up
// from 0 in one stream. They are built ahead of time, so that the timed clients need not build
// them.
std::vector<Request> SavesOf(const Json& session, const std::string& origin, int numSaves = SavesPerClient) {
    const std::string path = "users/" + session["userId"].get<std::string>() + "/games/tessal_saga";
    std::vector<Request> requests;
    for (int save = 0; save < numSaves; ++save) {
        const Json writes = WritesToJson({{Write::Kind::Merge, path, GameDocument(save)}});
        const Json batch{{"stream", "bench"}, {"sequence", save}, {"writes", writes}};
        requests.push_back(
            Request::Post(Endpoint::Commit, {{"batches", Json::array({batch})}}, session["token"].get<std::string>()));
        requests.back().origin = origin;
    }
    return requests;
}

void ServerSavesFrom16Clients(benchmark::State& state) {
    BenchBackend bench;
    HttpServer server({.logsRequests = false});
    server.Start([&](const Request& request) { return bench.backend.Handle(request, DateTime::UtcNow()); });
    std::vector<std::vector<Request>> saves;
    for (int client = 0; client < NumClients; ++client) saves.push_back(SavesOf(bench.SignUp(client), server.Origin()));

    std::atomic<int> numStored = 0;
    const auto play = [&](const std::vector<Request>& requests) {
        HttpExchange exchange;
        // A reply adds 1 when the first entry of its errors is null and 0 otherwise. The count is
        // atomic because all the clients add to it at once.
        for (const Request& request : requests) numStored += exchange.Perform(request).ToJson()["errors"][0].is_null();
    };
    double seconds = 0;
    for (auto _ : state) {
        seconds = SecondsFor([&] {
            std::vector<std::jthread> clients;
            for (const auto& requests : saves) clients.emplace_back(play, std::cref(requests));
        });
    }
    const double served = numStored / seconds;
    const double bare = BareSavesPerSecond(bench.folder.Path() + "/bare.db");
    state.counters["savesPerSecond"] = served;
    state.counters["bareSqlite"] = bare;
    state.counters["ratio"] = served / bare;
    state.SetLabel("goal: ratio of 0.5 or more");
}
// One iteration, because `numStored` adds up over iterations while `seconds` keeps just the last
// one's time.
BENCHMARK(ServerSavesFrom16Clients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr int NumPlayers = 200;
constexpr int SavesPerPlayer = 20;

/// Every player saves as soon as the last save has been answered, each over a connection of its own.
double ServedSavesPerSecond(Backend& backend) {
    HttpServer server({.logsRequests = false});
    server.Start([&](const Request& request) { return backend.Handle(request, DateTime::UtcNow()); });
    // Sized beforehand, so that the sign-up threads each fill elements of their own and need no
    // lock.
    std::vector<std::vector<Request>> saves(NumPlayers);
    {
        // Eight threads share out the players in steps of 8: the one with `first` 3 takes 3, 11,
        // 19 and so on to 195. The end of the block joins them, so every list is complete before
        // the clock starts.
        std::vector<std::jthread> signUps;
        for (int first = 0; first < 8; ++first) {
            signUps.emplace_back([&, first] {
                for (int player = first; player < NumPlayers; player += 8) {
                    saves[player] = SavesOf(BenchBackend::SignUpOn(backend, player), server.Origin(), SavesPerPlayer);
                }
            });
        }
    }
    std::atomic<int> numStored = 0;
    const double seconds = SecondsFor([&] {
        std::vector<std::jthread> players;
        for (const auto& requests : saves) {
            // `requests` is a reference, so the capture leads to the list in `saves` itself and
            // stays valid after the loop moves on.
            players.emplace_back([&] {
                HttpExchange exchange;
                for (const Request& request : requests) {
                    numStored += exchange.Perform(request).ToJson()["errors"][0].is_null();
                }
            });
        }
    });
    return numStored / seconds;
}

/// One upsert a save, each its own commit, on as many connections as the server keeps.
double BarePostgresSavesPerSecond(const std::string& url) {
    constexpr int NumConnections = 32;
    PostgresConnection(url).ExecuteScript("CREATE TABLE bare_games (id BIGINT PRIMARY KEY, fields TEXT NOT NULL)");
    std::vector<std::string> texts;
    for (int save = 0; save < SavesPerPlayer; ++save) texts.push_back(DumpJson(GameDocument(save)));
    return NumPlayers * SavesPerPlayer / SecondsFor([&] {
               std::vector<std::jthread> connections;
               for (int first = 0; first < NumConnections; ++first) {
                   connections.emplace_back([&, first] {
                       PostgresConnection connection(url);
                       for (const std::string& text : texts) {
                           // Each connection keeps to its own players, the one with `first` 5
                           // taking 5, 37 and so on to 197, so no two compete for a row's lock.
                           for (std::int64_t player = first; player < NumPlayers; player += NumConnections) {
                               connection.Execute(
                                   "INSERT INTO bare_games VALUES ($1, $2) ON CONFLICT (id) DO UPDATE "
                                   "SET fields = excluded.fields",
                                   {player, text});
                           }
                       }
                   });
               }
           });
}

void ServerSavesFrom200PlayersOnSqlite(benchmark::State& state) {
    BenchBackend bench;
    double served = 0;
    for (auto _ : state) served = ServedSavesPerSecond(bench.backend);
    // The bare run makes 1,600 writes against the server's 200 * 20 = 4,000 saves, which the ratio
    // allows for because both are rates per second.
    const double bare = BareSavesPerSecond(bench.folder.Path() + "/bare.db");
    state.counters["savesPerSecond"] = served;
    state.counters["bareSqlite"] = bare;
    state.counters["ratio"] = served / bare;
    state.SetLabel("against bare SQLite, a commit a save");
}
BENCHMARK(ServerSavesFrom200PlayersOnSqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Needs a PostgreSQL that flushes its commits, such as `tools/throwaway_postgres.sh start FOLDER --durable`.
void ServerSavesFrom200PlayersOnPostgres(benchmark::State& state) {
    const TestDatabase database("TESSAL_BENCH_POSTGRES");
    if (!database.Exists()) {
        state.SkipWithError("Set TESSAL_BENCH_POSTGRES to the postgresql:// URL of a server to measure on");
        return;
    }
    Backend backend(std::make_unique<PostgresStorage>(database.Url()),
                    {.configFile = Files::InProject("hosted/config.json")});
    double served = 0;
    for (auto _ : state) served = ServedSavesPerSecond(backend);
    const double bare = BarePostgresSavesPerSecond(database.Url());
    state.counters["savesPerSecond"] = served;
    state.counters["barePostgres"] = bare;
    state.counters["ratio"] = served / bare;
    state.SetLabel("against bare PostgreSQL, an upsert a save on 32 connections");
}
BENCHMARK(ServerSavesFrom200PlayersOnPostgres)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// 100,000 players, each on both leaderboards and at one hub.
struct CrowdedBackend : BenchBackend {
    // The base class and `token` are ready before this body runs, so player 0's account is made
    // first. The body then opens the same file through a second storage and puts in all 400,000
    // documents with one Write.
    CrowdedBackend() {
        SqliteStorage(file).Write([](Transaction& transaction) {
            for (std::int64_t player = 0; player < 100'000; ++player) {
                const std::string id = fmt::format("player{:06}", player);
                // 7919 and 100,003 share no factor, so all 100,000 scores differ, and they are
                // scattered over the ids: player 12 gets 95,028 and player 13 gets 2,944.
                const std::int64_t score = player * 7919 % 100'003;
                const Json avatar{{"hairId", player % 6}, {"eyesId", player % 4}, {"armorId", player % 17}};
                transaction.Put("users/" + id, id, {{"nickname", id}, {"avatar", avatar}});
                transaction.Put("challenges/2026-03/players/" + id, id, {{"stars", score}});
                transaction.Put("ombervale/frontier/leaderboard/" + id, id, {{"total", score}});
                transaction.Put("location_states/hub_0/players/" + id, id,
                                {{"id", id}, {"avatar", avatar}, {"timestamp", score}});
            }
        });
    }

    std::string token = SignUp(0)["token"];
};

void AmongAHundredThousand(benchmark::State& state, std::string_view path, const Json& body) {
    // Built by the first case that runs and shared by the later ones; filling it falls outside the
    // timed loop.
    static CrowdedBackend crowd;
    const Request request = Request::Post(path, body, crowd.token);
    // 500 steps of 6 minutes are 50 hours, so this simulated clock ends on 3 March, still in the
    // month that the challenge rows are filed under.
    DateTime now(DateTime::Zone::Utc, 2026, 3, 1);
    for (auto _ : state) {
        // Far enough on for the cached leaderboard to have expired.
        now = now + TimeSpan::FromMinutes(6);
        // Player numbers stay below 100,000 and are padded to six digits, so every crowd id begins
        // with player0, and a reply without that text lists none of them.
        if (crowd.backend.Handle(request, now).body.find("player0") == std::string::npos)
            state.SkipWithError("No rows");
    }
    state.SetLabel("goal: under 10 ms");
}
BENCHMARK_CAPTURE(AmongAHundredThousand, ChallengeLeaderboard, "/v1/functions/challenges-getPlayerLeaderboardV2",
                  Json::object())
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AmongAHundredThousand, FrontierLeaderboard, "/v1/functions/ombervale-getFrontierLeaderboard",
                  Json::object())
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);
// Asks for the ten highest timestamps among the hub's 100,000 players; these are the scattered
// scores, so their order is not that of the ids.
BENCHMARK_CAPTURE(AmongAHundredThousand, HubQuery, Endpoint::QueryDocuments,
                  QueryCriteria{.collection = "location_states/hub_0/players",
                                .orderBy = "timestamp",
                                .descending = true,
                                .limit = 10}
                      .ToJson())
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessal
