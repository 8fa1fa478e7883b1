/*
 * Tests the server from outside, over HTTP. Most tests spawn the real program on a folder of their
 * own and judge it by its replies, its log and its exit code; the last runs an HttpServer inside
 * the test process to control when its handler is busy. Servers listen on port 0, so each test has
 * to ask for the origin before it can send a request.
 */
#include <csignal>
#include <cstdlib>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/http/HttpServer.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "cloud/transport/HttpTransport.h"
#include "protocol/StorageKey.h"
#include "support/ServerProcess.h"
#include "support/TestDatabase.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Opens a new exchange for each call, so no connection is carried over from one server to the
// next.
Json Post(const std::string& origin, std::string_view path, const Json& body, const std::string& token = "") {
    Request request = Request::Post(path, body, token);
    request.origin = origin;
    return HttpExchange().Perform(request).ToJson();
}

TEST(Server, KeepsWhatItAcknowledgedAndLogsNoSecret) {
    const Files::TemporaryFolder data;
    ServerProcess first(data.Path(), {"--listen", "127.0.0.1:0"});
    const Json session = Post(first.AwaitOrigin(), Endpoint::CreateAccount,
                              {{"address", "ann@example.org"}, {"password", "correct horse"}});
    const std::string token = session["token"];
    Post(first.AwaitOrigin(), "/v1/functions/players-setNickname", {{"nickname", "Ann"}}, token);
    // SIGKILL gives the server no chance to save on its way out: what the second one finds must
    // have been stored by the time of the reply.
    first.End(SIGKILL);

    ServerProcess second(data.Path(), {"--listen", "127.0.0.1:0"});
    // The port is chosen anew at each start, so the first origin is of no use here.
    const std::string origin = second.AwaitOrigin();
    const std::string path = "users/" + session["userId"].get<std::string>();
    EXPECT_EQ(Post(origin, Endpoint::GetDocument, {{"path", path}}, token)["fields"]["nickname"], "Ann");
    EXPECT_EQ(HttpExchange().Perform({.origin = origin, .path = "/health"}).status, 200);
    // The code stands in the query, and the log is expected to show the path without it.
    HttpExchange().Perform({.origin = origin, .path = "/reset-password?code=hush"});
    // %0A is an encoded newline. Logged in decoded form, it would let a request begin a log line
    // of its own.
    HttpExchange().Perform({.origin = origin, .path = "/a%0Aforged-line"});
    EXPECT_EQ(second.End(SIGTERM), 0);

    // Read after both processes have ended, so that nothing is still to be written.
    const std::string log = first.Output() + second.Output();
    EXPECT_THAT(log,
                AllOf(HasSubstr("GET /health 200"), HasSubstr("GET /reset-password 404"), Not(HasSubstr("\nforged"))));
    // The secret is the part after the first colon; at() throws if the file has no colon.
    const std::string storageSecret = Strings::Split(Files::Read(data.Path() + "/storage-key"), ":").at(1);
    // A single word of the password is enough, and is found however the space between the two
    // would be written.
    for (const std::string& secret : {token, storageSecret, std::string("hush"), std::string("horse")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST(Server, SaysWhyItCannotStart) {
    const Files::TemporaryFolder data;
    // Holds a port for as long as the test runs, so that the second case asks for one that is
    // taken.
    const HttpServer occupant({});
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--listen", "8470"}, "HOST:PORT"},
        {{"--listen", occupant.Origin().substr(std::size("http://") - 1)}, "Could not listen"},
        {{"--listen", "127.0.0.1:0", "--certificate", "none.pem", "--private-key", "none.pem"}, "certificate"},
        {{"--listen", "127.0.0.1:0", "--hosted", data.Path()}, "config.json"},
        {{"--listen", "127.0.0.1:0", "--database", "mysql://127.0.0.1/tessal"}, "postgresql://"},
        {{"--listen", "127.0.0.1:0", "--database", "postgresql://127.0.0.1:1/tessal"}, "PostgreSQL"},
        {{"--frobnicate"}, "--frobnicate"}};
    for (const auto& [arguments, reason] : cases) {
        ServerProcess server(data.Path(), arguments);
        // Signal 0 lets the server end by itself, so a case in which it did start would wait here
        // forever. Above 0 excludes both success and the -1 of a process ended by a signal.
        EXPECT_GT(server.End(0), 0);
        EXPECT_THAT(server.Output(), HasSubstr(reason));
    }
}

TEST(Server, TwoOnOneDatabaseServeTheSamePlayersWithOneStorageKey) {
    const TestDatabase database;
    if (!database.Exists()) GTEST_FAIL() << TestDatabase::Missing;
    const Files::TemporaryFolder shared;
    const std::string keyFile = shared.Path() + "/storage-key";
    const Files::TemporaryFolder firstData;
    const Files::TemporaryFolder secondData;
    // The first makes the key, and the second is given the same file.
    ServerProcess first(firstData.Path(),
                        {"--listen", "127.0.0.1:0", "--database", database.Url(), "--storage-key", keyFile});
    // Awaited before the second is spawned, so that the two do not both look for a key file that
    // is not there yet.
    const std::string firstOrigin = first.AwaitOrigin();
    ServerProcess second(secondData.Path(),
                         {"--listen", "127.0.0.1:0", "--database", database.Url(), "--storage-key", keyFile});

    const std::string origins[] = {firstOrigin, second.AwaitOrigin()};
    const Json session =
        Post(origins[0], Endpoint::CreateAccount, {{"address", "ann@example.org"}, {"password", "correct horse"}});
    const std::string token = session["token"];
    // Written through one server and read through the other, so the nickname must have gone
    // through the shared database.
    Post(origins[1], "/v1/functions/players-setNickname", {{"nickname", "Ann"}}, token);
    const std::string path = "users/" + session["userId"].get<std::string>();
    EXPECT_EQ(Post(origins[0], Endpoint::GetDocument, {{"path", path}}, token)["fields"]["nickname"], "Ann");
    const StorageKey key = StorageKey::Parse(Files::Read(keyFile));
    for (const std::string& origin : origins) {
        const Request authorize{
            .origin = origin, .path = std::string(Endpoint::AuthorizeStorage), .authorization = key.Authorization()};
        EXPECT_EQ(HttpExchange().Perform(authorize).status, 200) << origin;
    }
    // With --storage-key given, neither server may make a key of its own in its data folder.
    EXPECT_FALSE(Files::Exists(firstData.Path() + "/storage-key"));
    EXPECT_FALSE(Files::Exists(secondData.Path() + "/storage-key"));
    EXPECT_EQ(first.End(SIGTERM), 0);
    EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(Server, ItsCertificateIsVerified) {
    const Files::TemporaryFolder data;
    const std::string certificate = data.Path() + "/certificate.pem";
    const std::string key = data.Path() + "/key.pem";
    // The certificate is self-signed, so the client can be given the same file as the authority to
    // trust. It names the IP address alone, and -nodes leaves the key without a passphrase.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const ServerProcess server(data.Path(),
                               {"--listen", "127.0.0.1:0", "--certificate", certificate, "--private-key", key});
    const std::string origin = server.AwaitOrigin();
    const Request health{.origin = origin, .path = "/health"};
    const Request underAnotherName{.origin = Strings::ReplaceAll(origin, "127.0.0.1", "localhost"), .path = "/health"};
    EXPECT_EQ(HttpExchange(certificate).Perform(health).status, 200);
    // The same request fails without the certificate, as nothing else vouches for the server.
    EXPECT_THROW(HttpExchange().Perform(health), ConnectionError);
    // Here the certificate is trusted, but "localhost" is not a name it holds.
    EXPECT_THROW(HttpExchange(certificate).Perform(underAnotherName), ConnectionError);
}

TEST(Server, FinishesTheRequestsUnderWayWhenStopped) {
    // Set by the handler, so it can serve one request: a second set_value would throw.
    std::promise<void> arrived;
    HttpServer server({.numThreads = 2, .logsRequests = false});
    server.Start([&](const Request&) {
        arrived.set_value();
        std::this_thread::sleep_for(200ms);
        return Reply{200, "text/plain", "done"};
    });
    const Request request{.origin = server.Origin(), .path = "/slow"};
    auto reply = std::async(std::launch::async, [&] { return HttpExchange().Perform(request); });
    // Without this wait, Stop could come before the request has reached the handler. The handler
    // then sleeps for 200 ms, so that Stop is called while the reply is still owed.
    arrived.get_future().wait();
    server.Stop();
    EXPECT_EQ(reply.get().body, "done");
    // Once Stop has returned, a new request finds nobody listening.
    EXPECT_THROW(HttpExchange().Perform(request), ConnectionError);
}

}  // namespace
}  // namespace Tessal
