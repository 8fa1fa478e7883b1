// A request to the backend, handled in process. The first line is "GET" or "POST" and the path; the second is the
// authorization, where "player" stands for the session of a player who signed up at the start; the rest is the body.
// "$uid" in the path or the body is that player's id, and "$other" the id of another player, whose game and education
// records no request of the first player's, or of nobody's, may read or change.
#include <cstdint>
#include <memory>
#include <string_view>

#include "backend/Backend.h"
#include "backend/storage/SqliteStorage.h"
#include "base/Files.h"
#include "base/Log.h"

namespace {

using namespace Tessal;

struct Server {
    Server() {
        Log::SetConsoleLevel(Log::Level::Error);
        WallClock::Set(now);
        Files::Write(folder.Path() + "/config.json", Files::Read(Files::InProject("hosted/config.json")));
        auto sqlite = std::make_unique<SqliteStorage>(folder.Path() + "/backend.db");
        storage = sqlite.get();
        backend = std::make_unique<Backend>(
            std::move(sqlite), BackendOptions{.configFile = folder.Path() + "/config.json",
                                              .bucketsFolder = folder.Path() + "/buckets",
                                              .storageKey = {"key-id", "key-secret"},
                                              .outboxFolder = folder.Path() + "/outbox",
                                              .linkOrigin = [] { return std::string("http://127.0.0.1"); }});
        const Json session = SignUp("ann@example.org");
        token = "Bearer " + session["token"].get<std::string>();
        userId = session["userId"].get<std::string>();

        const Json other = SignUp("cy@example.org");
        otherId = other["userId"].get<std::string>();
        const Json writes = Json::array(
            {{{"kind", "set"}, {"path", "users/" + otherId + "/games/ombervale"}, {"fields", {{"vodizoGame", Hidden}}}},
             {{"kind", "set"}, {"path", "users/" + otherId + "/education/x"}, {"fields", {{"note", Hidden}}}}});
        backend
            ->Handle(
                Request::Post(Endpoint::Commit, {{"batches", {{{"stream", "s"}, {"sequence", 1}, {"writes", writes}}}}},
                              other["token"].get<std::string>()),
                now)
            .ThrowIfFailed();
        otherRecords = OtherRecords();
        if (otherRecords.find(Hidden) == std::string::npos) __builtin_trap();
    }

    Json SignUp(const std::string& address) {
        return backend
            ->Handle(Request::Post(Endpoint::CreateAccount, {{"address", address}, {"password", "correct horse"}}), now)
            .ToJson();
    }

    /// The other player's records as the backend holds them.
    std::string OtherRecords() {
        std::string records;
        for (const std::string& path : {"users/" + otherId + "/games/ombervale", "users/" + otherId + "/education/x"}) {
            storage->Read([&](Transaction& read) { records += read.Get(path).value_or(Json()).dump(); });
        }
        return records;
    }

    /// What only the other player's records hold.
    static constexpr std::string_view Hidden = "kept from everyone else";

    DateTime now{DateTime::Zone::Utc, 2026, 3, 10, 12};
    Files::TemporaryFolder folder;
    Storage* storage = nullptr;
    std::unique_ptr<Backend> backend;
    std::string token;
    std::string userId;
    std::string otherId;
    std::string otherRecords;
};

/// Puts the players' ids in place of each "$uid" and "$other", so that the seeds can name their documents.
std::string WithUserIds(std::string_view text, const Server& server) {
    std::string result;
    while (!text.empty()) {
        if (text.starts_with("$uid")) {
            result += server.userId;
            text.remove_prefix(4);
        } else if (text.starts_with("$other")) {
            result += server.otherId;
            text.remove_prefix(6);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string_view TakeLine(std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view line = TakeLine(rest);
    Request request;
    if (line.starts_with("POST ")) {
        request.method = Request::Method::Post;
        line.remove_prefix(5);
    } else if (line.starts_with("GET ")) {
        line.remove_prefix(4);
    }
    request.path = WithUserIds(line, server);
    const std::string_view authorization = TakeLine(rest);
    request.authorization = authorization == "player" ? server.token : std::string(authorization);
    request.body = WithUserIds(rest, server);
    const Reply reply = server.backend->Handle(request, server.now);
    if (reply.status < 200 || reply.status > 599) __builtin_trap();
    // Without the player's session, nothing of the player's may be read, changed or called.
    const bool guarded = request.path.starts_with("/v1/documents/") || request.path.starts_with("/v1/functions/");
    if (guarded && request.authorization != server.token && reply.status == 200) __builtin_trap();
    // Nor may anyone but the other player read or change the other player's records. What a request wrote itself is
    // no leak, so once the hidden text has been sent, replies may hold it.
    static bool hiddenSent = false;
    hiddenSent |= request.body.find(Server::Hidden) != std::string::npos;
    if (!hiddenSent && reply.body.find(Server::Hidden) != std::string::npos) __builtin_trap();
    if (server.OtherRecords() != server.otherRecords) __builtin_trap();
    return 0;
}
