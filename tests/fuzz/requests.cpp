// A request to the backend, handled in process. The first line is "GET" or "POST" and the path; the second is the
// authorization, where "player" stands for the session of a player who signed up at the start; the rest is the body.
// "$uid" in the path or the body is that player's id.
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
        backend =
            std::make_unique<Backend>(std::make_unique<SqliteStorage>(folder.Path() + "/backend.db"),
                                      BackendOptions{.configFile = folder.Path() + "/config.json",
                                                     .bucketsFolder = folder.Path() + "/buckets",
                                                     .storageKey = {"key-id", "key-secret"},
                                                     .outboxFolder = folder.Path() + "/outbox",
                                                     .linkOrigin = [] { return std::string("http://127.0.0.1"); }});
        const Json session = backend
                                 ->Handle(Request::Post(Endpoint::CreateAccount, {{"address", "ann@example.org"},
                                                                                  {"password", "correct horse"}}),
                                          now)
                                 .ToJson();
        token = "Bearer " + session["token"].get<std::string>();
        userId = session["userId"].get<std::string>();
    }

    DateTime now{DateTime::Zone::Utc, 2026, 3, 10, 12};
    Files::TemporaryFolder folder;
    std::unique_ptr<Backend> backend;
    std::string token;
    std::string userId;
};

/// Puts the player's id in place of each "$uid", so that the seeds can name the player's own documents.
std::string WithUserId(std::string_view text, const std::string& userId) {
    std::string result;
    for (std::size_t found; (found = text.find("$uid")) != text.npos; text.remove_prefix(found + 4)) {
        result.append(text.substr(0, found)).append(userId);
    }
    return result.append(text);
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
    request.path = WithUserId(line, server.userId);
    const std::string_view authorization = TakeLine(rest);
    request.authorization = authorization == "player" ? server.token : std::string(authorization);
    request.body = WithUserId(rest, server.userId);
    const Reply reply = server.backend->Handle(request, server.now);
    if (reply.status < 200 || reply.status > 599) __builtin_trap();
    // Without the player's session, nothing of the player's may be read, changed or called.
    const bool guarded = request.path.starts_with("/v1/documents/") || request.path.starts_with("/v1/functions/");
    if (guarded && request.authorization != server.token && reply.status == 200) __builtin_trap();
    return 0;
}
