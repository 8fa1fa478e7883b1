/*
 * Replays attacks on accounts and checks that they are refused or bounded while other players are
 * still served. Fetch sends one request from a chosen loopback address, since many of the bounds
 * are counted by address, and Attacker and Player build their requests on it. The tests with a
 * ServerProcess start it on a temporary folder, wait for its origin, and expect exit code 0 when
 * it is told to stop. AccountAttack runs on SQLite and on Postgres. Tests about long spans of time
 * call Backend directly and pass it the time, so that nothing has to wait.
 */
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "backend/Backend.h"
#include "backend/accounts/Accounts.h"
#include "backend/storage/PostgresStorage.h"
#include "backend/storage/SqliteStorage.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"
#include "protocol/WireJson.h"
#include "support/Bystander.h"
#include "support/HeldMailServer.h"
#include "support/ServerProcess.h"
#include "support/TestDatabase.h"

namespace Tessal {

// Stands outside the unnamed namespace, beside StatusCode, where GoogleTest finds it by
// argument-dependent lookup. Failed expectations then show the name of a code and not its number.
void PrintTo(StatusCode code, std::ostream* out) {
    *out << ToString(code);
}

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using namespace std::string_literals;
using testing::Not;
using enum StatusCode;

constexpr const char* Password = "correct horse";

/// What a plain HTTP client sees of one exchange. A status of 0 means that no reply came in time.
struct Answer {
    // A long because curl_easy_getinfo writes one through the pointer it is given; a narrower
    // field would be written past its end.
    long status = 0;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Empty when there is none.
    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }

    // Passes the status and body through Reply's own check, so that a test compares the same code
    // that a caller of ThrowIfFailed would catch. Only a CloudError becomes a code; another
    // exception reaches the test.
    StatusCode Code() const {
        try {
            Reply{.status = static_cast<int>(status), .body = body}.ThrowIfFailed();
        } catch (const CloudError& error) {
            return error.Code();
        }
        return Ok;
    }
    Json Fields() const { return ParseJson(body); }
};

// The calls name these fields with designated initializers, which C++ accepts only in the order of
// declaration, so moving a field breaks them.
struct Call {
    std::string url;
    /// Posted as JSON when there is one.
    std::optional<Json> body{};
    std::string token{};
    /// The address that the request comes from: any of loopback's will do.
    std::string from = "127.0.0.1";
    // Covers the whole exchange, connecting included. When it runs out, Fetch gives a status of 0.
    std::chrono::milliseconds timeout = 10s;
};

/// One request, made as curl would make it from outside.
Answer Fetch(const Call& call) {
    Answer answer;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    // Curl keeps the pointer given as CURLOPT_POSTFIELDS and does not copy the text, so this
    // string has to live until the transfer is over.
    const std::string posted = call.body ? call.body->dump() : "";
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // The joined text may go at once, since curl_slist_append copies it.
    if (!call.token.empty()) headers = curl_slist_append(headers, ("Authorization: Bearer " + call.token).c_str());
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
    const std::string from = "host!" + call.from;

    using Sink = std::size_t (*)(char*, std::size_t, std::size_t, void*);
    // Typed as a function pointer because curl_easy_setopt is variadic: a lambda passed as it is
    // would not be converted to one. Returning fewer bytes than were given would make curl abort
    // the transfer.
    const Sink toBody = [](char* data, std::size_t size, std::size_t count, void* target) {
        static_cast<Answer*>(target)->body.append(data, size * count);
        return size * count;
    };
    // Curl calls this once for each header line. The status line and the blank line at the end
    // have no colon and are passed over. The first colon splits name from value, so a value with
    // colons, such as a time, stays whole; of a repeated header the last one is kept.
    const Sink toHeaders = [](char* data, std::size_t size, std::size_t count, void* target) {
        const std::string_view line(data, size * count);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            static_cast<Answer*>(target)->headers[Strings::ToLower(line.substr(0, colon))] =
                Strings::Trim(line.substr(colon + 1));
        }
        return size * count;
    };
    curl_easy_setopt(curl.get(), CURLOPT_URL, call.url.c_str());
    // An empty proxy overrides what the environment may set, so that the request goes straight to
    // the server from the chosen address.
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, from.c_str());
    // Several threads fetch at once here, and curl must not use signals for its timeouts in such a
    // program.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(call.timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headerList.get());
    // Setting the fields also turns the request into a POST; without a body it stays a GET, as for
    // the link of a reset mail.
    if (call.body) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, posted.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, toBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, toHeaders);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &answer);
    // A new Answer, so that headers or half a body that came before the failure are not taken for
    // a reply.
    if (curl_easy_perform(curl.get()) != CURLE_OK) return {};
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

/// Such as "600".
std::string ModeOf(const std::string& path) {
    // Octal without a leading zero: owner read and write, 0600, gives "600". The mask also keeps
    // the set-user-id, set-group-id and sticky bits, so one of those would show as a fourth digit.
    return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions() & fs::perms::mask));
}

/// The mails in a server's outbox once there are `count`, waiting up to 10 s.
std::vector<std::string> AwaitOutbox(const std::string& outbox, std::size_t count) {
    // Running out of tries is no failure here. The caller gets what there is and has to check the
    // number itself.
    for (int tries = 0; tries < 1000 && Files::List(outbox, ".eml").size() < count; ++tries) {
        std::this_thread::sleep_for(10ms);
    }
    return Files::List(outbox, ".eml");
}

std::string LinkIn(const std::string& mail) {
    // The match runs to the next white space, so the link must not have punctuation right behind
    // it. A mail without a link gives an empty string.
    const auto links = Strings::Pattern(R"(http://\S+)").FindAll(mail);
    return links.empty() ? "" : links[0];
}

/// Every request of the bystander's was answered, and soon, and the server stayed under 1 GB.
void ExpectServed(Bystander& bystander, const ServerProcess& server) {
    const Bystander::Seen seen = bystander.Stop();
    // Without this, a bystander that never got to send would pass, as its list of failures would
    // be empty too.
    EXPECT_GE(seen.sent, 1);
    EXPECT_THAT(seen.failures, IsEmpty());
    EXPECT_LT(seen.p99, BystanderGoal);
    // Asked for by process id, so the tests call this before they end the server.
    EXPECT_LT(PeakMemoryBytes(server.Id()), std::size_t{1'000'000'000});
}

/// A player on an address of its own who saves each second beside the attack that follows, until `ExpectServed`.
std::unique_ptr<Bystander> StartBystander(const ServerProcess& server) {
    std::unique_ptr<Bystander> bystander = Bystander::Saving(server.AwaitPort(), "127.0.9.9");
    bystander->Start();
    return bystander;
}

/// A real tessal-server on loopback, on the database that the parameter names, attacked from outside.
class AccountAttack : public testing::TestWithParam<Database> {
protected:
    void SetUp() override {
        // A missing Postgres fails the test and does not skip it, so a run without the database
        // cannot look like a pass. GoogleTest leaves out the test body after a fatal failure in
        // SetUp.
        if (GetParam() == Database::Postgres && !database.Exists()) GTEST_FAIL() << TestDatabase::Missing;
    }

    std::vector<std::string> ServerArguments(const std::vector<std::string>& more = {}) const {
        // Qualified because this method hides the free function of the same name. A null database
        // stands for SQLite.
        return Tessal::ServerArguments(GetParam() == Database::Postgres ? &database : nullptr, more);
    }

    // GoogleTest makes a new fixture for each test, so no test sees another's accounts. A server
    // declared in a test body is destroyed before this folder is.
    Files::TemporaryFolder data;
    TestDatabase database;
};

/// What an attacker has: the server's address, and accounts of its own to try things on.
struct Attacker {
    std::string origin;

    Answer Post(std::string_view path, const Json& body, const std::string& from = "127.0.0.1") const {
        return Fetch({.url = origin + std::string(path), .body = body, .from = from});
    }
    Answer SignIn(const std::string& name, const std::string& password, const std::string& from = "127.0.0.1") const {
        return Post(Endpoint::SignIn, {{"address", name + "@example.org"}, {"password", password}}, from);
    }
    // The fields of the reply are the session, with the `userId` and `token` that Use reads. The
    // status is not checked here.
    Json Create(const std::string& name) const {
        return Post(Endpoint::CreateAccount, {{"address", name + "@example.org"}, {"password", Password}}).Fields();
    }
    /// What the server makes of a session: Ok while it is open.
    StatusCode Use(const Json& session) const {
        // The account's own user document is read, so the answer turns on the session and not on a
        // right to somebody else's data.
        const std::string path = "users/" + session["userId"].get<std::string>();
        return Fetch({.url = origin + std::string(Endpoint::GetDocument),
                      .body = Json{{"path", path}},
                      .token = session["token"]})
            .Code();
    }
    /// The codes of `count` sign-ins sent side by side.
    std::multiset<StatusCode> SignInsAtOnce(const std::string& name, const std::string& password, int count) const {
        std::vector<std::future<Answer>> answers;
        for (int i = 0; i < count; ++i) {
            // With std::launch::async each sign-in gets a thread of its own. The default policy
            // may put a call off until `get`, and the sign-ins would then run one after another.
            answers.push_back(std::async(std::launch::async, [=, this] { return SignIn(name, password); }));
        }
        // The order in which they finish means nothing, so the tests count how often each code
        // came.
        std::multiset<StatusCode> codes;
        for (auto& answer : answers) codes.insert(answer.get().Code());
        return codes;
    }
};

TEST_P(AccountAttack, EachAttackOnAccountsIsRefusedOrBounded) {
    // One server with its default bounds serves all the attacks in turn. They use different
    // accounts but largely the same address, so five wrong guesses at "guessed" must not stop
    // "busy" from signing in at 127.0.0.1.
    ServerProcess server(data.Path(), ServerArguments());
    const Attacker attacker{server.AwaitOrigin()};
    const struct {
        const char* attack;
        std::function<void()> replay;
    } attacks[] = {
        {"signing in without end keeps 20 sessions, and drops the oldest",
         [&] {
             std::vector<Json> sessions{attacker.Create("many")};
             for (int i = 0; i < 24; ++i) sessions.push_back(attacker.SignIn("many", Password).Fields());
             // Creating the account opens session 0 and the sign-ins open 1 to 24, which makes 25.
             // With 20 kept, sessions 0 to 4 are gone and 5 to 24 still work.
             for (std::size_t i = 0; i < sessions.size(); ++i) {
                 EXPECT_EQ(attacker.Use(sessions[i]), i < 5 ? Unauthenticated : Ok) << "session " << i;
             }
         }},
        {"guessing from one address leaves the owner's other addresses open",
         [&] {
             attacker.Create("guessed");
             for (int i = 0; i < 5; ++i) EXPECT_EQ(attacker.SignIn("guessed", "a wrong guess").Code(), Unauthenticated);
             EXPECT_EQ(attacker.SignIn("guessed", Password).Code(), ResourceExhausted);
             EXPECT_EQ(attacker.SignIn("guessed", Password, "127.0.0.2").Code(), Ok);
         }},
        {"of twelve correct sign-ins at once from one address, those past its share are told to try again",
         [&] {
             attacker.Create("busy");
             const std::multiset<StatusCode> codes = attacker.SignInsAtOnce("busy", Password, 12);
             // How many get through depends on timing, so this is only a lower bound. The sum of
             // 12 on the next line shows that there was no third kind of answer.
             EXPECT_GE(codes.count(Ok), 4u);
             EXPECT_EQ(codes.count(Ok) + codes.count(ResourceExhausted), 12u);
             // Shows that the refused sign-ins were not counted as wrong guesses. The wrong guess
             // after it is answered Unauthenticated, which means that it was still checked.
             EXPECT_EQ(attacker.SignIn("busy", Password).Code(), Ok);
             EXPECT_EQ(attacker.SignIn("busy", "a wrong guess").Code(), Unauthenticated);
         }},
        {"twelve guesses at once are slowed as much as twelve one after another",
         [&] {
             attacker.Create("raced");
             const std::multiset<StatusCode> codes = attacker.SignInsAtOnce("raced", "a wrong guess", 12);
             // Unauthenticated means that the password was checked, ResourceExhausted that it was
             // not. Sending the guesses at once must not get more than five of them checked.
             const std::size_t numChecked = codes.count(Unauthenticated);
             EXPECT_LE(numChecked, 5u);
             EXPECT_EQ(codes.count(ResourceExhausted), 12u - numChecked);
             // Uses up what is left of the five. If three of the twelve were checked, two more
             // guesses are, for i = 3 and 4; after that even the right password is refused at this
             // address.
             for (std::size_t i = numChecked; i < 5; ++i) {
                 EXPECT_EQ(attacker.SignIn("raced", "a wrong guess").Code(), Unauthenticated);
             }
             EXPECT_EQ(attacker.SignIn("raced", Password).Code(), ResourceExhausted);
             EXPECT_EQ(attacker.SignIn("raced", Password, "127.0.0.3").Code(), Ok);
         }},
        {"the reset form cannot be framed and runs nothing but its own style",
         [&] {
             attacker.Create("framed");
             EXPECT_EQ(attacker.Post(Endpoint::RequestReset, {{"address", "framed@example.org"}}).status, 200);
             const std::vector<std::string> mails = AwaitOutbox(data.Path() + "/outbox", 1);
             // A failed ASSERT leaves this replay alone, before mails[0] is read, and the loop
             // goes on with the next attack.
             ASSERT_EQ(mails.size(), 1u);
             const Answer live = Fetch({.url = LinkIn(Files::Read(mails[0]))});
             // The page for a code that does not exist has to carry the same protection as the
             // live form, so both go through the loop below.
             const Answer dead = Fetch({.url = attacker.origin + "/reset-password?code=guessed"});
             EXPECT_EQ(live.status, 200);
             EXPECT_EQ(dead.status, 404);
             for (const Answer& page : {live, dead}) {
                 // The lookbehind and lookahead leave the tags out, since a style hash in a
                 // content security policy covers exactly the text between them. A page without a
                 // style makes `at` throw, which fails the test.
                 const std::string style =
                     Strings::Pattern(R"((?<=<style>)[^<]*(?=</style>))").FindAll(page.body).at(0);
                 std::string digest;
                 // The policy wants Base64 of the 32 raw bytes, while Sha256 gives 64 hexadecimal
                 // digits. Two digits at a time become one byte: "ff" is 255.
                 for (std::size_t i = 0; i < 64; i += 2) {
                     digest.push_back(static_cast<char>(std::stoi(Secrets::Sha256(style).substr(i, 2), nullptr, 16)));
                 }
                 EXPECT_EQ(page.Header("content-security-policy"),
                           "default-src 'none'; style-src 'sha256-" + Strings::ToBase64(digest) +
                               "'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'");
                 EXPECT_EQ(page.Header("x-frame-options"), "DENY");
                 // The pattern finds inline event handlers, such as onclick= after a space.
                 EXPECT_THAT(page.body, AllOf(Not(HasSubstr("<script")), Not(ContainsRegex(R"(\son[a-z]+=)"))));
             }
         }},
    };
    for (const auto& [attack, replay] : attacks) {
        SCOPED_TRACE(attack);
        replay();
    }
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST_P(AccountAttack, GuessesFromManyAddressesGainNothingAndLeaveTheOwnersDeviceAndQuotaAlone) {
    // A fresh account with one document more fits in 12.
    ServerProcess server(data.Path(), ServerArguments({"--quota-documents", "12", "--guesses-per-account", "20"}));
    const Attacker attacker{server.AwaitOrigin()};
    const auto bystander = StartBystander(server);
    const Json victim = attacker.Create("victim");
    // Enough guesses to lock the address that the owner's device will use, then more addresses than an account keeps
    // records of, each guessing once and so never slowed on its own.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(attacker.SignIn("victim", "a wrong guess", "127.0.3.1").Code(), Unauthenticated);
    // Refused without using up one of the account's 20 guesses: the count below still finds 15
    // left.
    EXPECT_EQ(attacker.SignIn("victim", Password, "127.0.3.1").Code(), ResourceExhausted);
    constexpr int Addresses = 40;
    std::multiset<StatusCode> codes;
    for (int i = 0; i < Addresses; ++i) {
        codes.insert(attacker.SignIn("victim", "a wrong guess", fmt::format("127.0.1.{}", i)).Code());
    }
    EXPECT_EQ(codes.count(Unauthenticated), 15u);
    EXPECT_EQ(codes.count(ResourceExhausted), 25u);
    // An address that never guessed is refused too, even with the right password, so a lucky guess
    // would look like any other refusal.
    EXPECT_EQ(attacker.SignIn("victim", Password, "127.0.2.1").Code(), ResourceExhausted);

    // The owner's device shows the token of its last session there, which still counts after a sign-out.
    const auto signInFrom = [&](const std::string& from, const std::string& deviceToken) {
        return Fetch({.url = attacker.origin + std::string(Endpoint::SignIn),
                      .body = Json{{"address", "victim@example.org"}, {"password", Password}},
                      .token = deviceToken,
                      .from = from});
    };
    // ASSERT because the next step is about a token whose session has been closed.
    ASSERT_EQ(
        Fetch(
            {.url = attacker.origin + std::string(Endpoint::SignOut), .body = Json::object(), .token = victim["token"]})
            .status,
        200);
    // The same address and password were refused above, so what lets this one in is the token.
    const Answer owner = signInFrom("127.0.3.1", victim["token"]);
    ASSERT_EQ(owner.Code(), Ok);
    // A token that the server never gave out is no proof, and the refusal is the same as without
    // one.
    EXPECT_EQ(signInFrom("127.0.3.2", "a guessed token").Code(), ResourceExhausted);
    // Each proof is good for one sign-in, which hands the device the next.
    EXPECT_EQ(signInFrom("127.0.3.1", victim["token"]).Code(), ResourceExhausted);
    EXPECT_EQ(signInFrom("127.0.3.1", owner.Fields()["token"]).Code(), Ok);

    const std::string userId = victim["userId"];
    const Json write{{"kind", "set"}, {"path", "users/" + userId + "/games/1"}, {"fields", {{"n", 1}}}};
    // Nlohmann reads a brace list of pairs that start with a string as an object and other lists
    // as arrays. The extra braces around the batch therefore make `batches` an array of one.
    const Answer commit = Fetch({.url = attacker.origin + std::string(Endpoint::Commit),
                                 .body = Json{{"batches", {{{"stream", "s"}, {"sequence", 1}, {"writes", {write}}}}}},
                                 .token = owner.Fields()["token"]});
    ASSERT_EQ(commit.status, 200);
    // A commit can be answered with 200 while a batch in it is refused. There is one entry for
    // each batch, and null means that it was taken: the attack has not used up the victim's 12
    // documents.
    EXPECT_EQ(commit.Fields()["errors"], Json::array({nullptr}));
    ExpectServed(*bystander, server);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST_P(AccountAttack, SignUpsFromOneAddressAreBoundedAndOthersStillSignUp) {
    ServerProcess server(data.Path(), ServerArguments({"--sign-ups-per-hour", "5"}));
    const Attacker attacker{server.AwaitOrigin()};
    const auto bystander = StartBystander(server);
    const auto signUp = [&](int i, const std::string& from) {
        return attacker
            .Post(Endpoint::CreateAccount, {{"address", fmt::format("p{}@example.org", i)}, {"password", Password}},
                  from)
            .Code();
    };
    std::multiset<StatusCode> codes;
    // Eight new addresses against a bound of five in an hour: p0 to p4 get accounts, p5 to p7 are
    // refused.
    for (int i = 0; i < 8; ++i) codes.insert(signUp(i, "127.0.4.1"));
    EXPECT_EQ(codes.count(Ok), 5u);
    EXPECT_EQ(codes.count(ResourceExhausted), 3u);
    // Past its bound an address is refused before a password is hashed, so a dozen at once cost no check and all
    // hear why, none that the checks are busy.
    std::vector<std::future<Answer>> flood;
    for (int i = 0; i < 12; ++i) {
        flood.push_back(std::async(std::launch::async, [&, i] {
            return attacker.Post(Endpoint::CreateAccount,
                                 {{"address", fmt::format("q{}@example.org", i)}, {"password", Password}}, "127.0.4.1");
        }));
    }
    // The text is compared and not the code, since a server busy checking passwords answers
    // ResourceExhausted as well.
    for (std::future<Answer>& answer : flood) EXPECT_THAT(answer.get().body, HasSubstr("Too many accounts"));
    // The bound belongs to the sender's address, so the next one over still signs up. The number
    // 100 keeps the mail address apart from p0 to p7.
    EXPECT_EQ(signUp(100, "127.0.4.2"), Ok);
    ExpectServed(*bystander, server);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

/// A class of 30 behind one router, with the server's own bounds: they sign up together, sign in together at the start
/// of a lesson, sending again while the server says it is busy checking passwords as the game does, and then all save
/// at once, while guessers on four other addresses keep the password checks full.
TEST_P(AccountAttack, AClassBehindOneAddressSignsUpSignsInAndPlaysTogetherBesideGuessers) {
    constexpr int Learners = 30;
    const std::string school = "127.0.6.1";
    ServerProcess server(data.Path(), ServerArguments());
    const Attacker attacker{server.AwaitOrigin()};
    const auto address = [](int learner) { return fmt::format("learner{}@example.org", learner); };
    // As the game sends a sign-in or a sign-up: again while the server is busy, a moment later each time.
    const auto asTheGameDoes = [&](std::string_view path, int learner) {
        // Seeded with the learner's number: the learners wait for different times and do not all
        // come back together, yet a run can be repeated.
        std::mt19937 random(learner);
        for (int attempt = 1;; ++attempt) {
            Answer answer = attacker.Post(path, {{"address", address(learner)}, {"password", Password}}, school);
            // Only the busy reply is sent again. Another refusal, such as a bound on the address,
            // comes back at once and fails the test. Before the eighth attempt there are seven
            // waits, 250 ms × (1 + … + 7) = 7 s and up to half a second more each.
            if (attempt == 8 || answer.Code() != ResourceExhausted ||
                !Strings::Contains(answer.body, "try again in a moment")) {
                return answer;
            }
            std::this_thread::sleep_for(250ms * attempt + std::chrono::milliseconds(random() % 500));
        }
    };
    const auto together = [&](const std::function<Answer(int)>& each) {
        std::vector<std::future<Answer>> answers;
        for (int learner = 0; learner < Learners; ++learner) {
            answers.push_back(std::async(std::launch::async, each, learner));
        }
        std::vector<Answer> all;
        // Collected in the order of the learners, whichever finished first, so that
        // signIns[learner] below is that learner's session.
        for (auto& answer : answers) all.push_back(answer.get());
        return all;
    };

    std::atomic<bool> guessing = true;
    std::vector<std::thread> guessers;
    for (int i = 0; i < 16; ++i) {
        guessers.emplace_back([&, i] {
            for (int sent = 0; guessing; ++sent) {
                // Each guess names an account that was not guessed before, so no account's own
                // bound slows it. The 16 threads share four addresses, four threads to each.
                attacker.SignIn(fmt::format("nobody{}.{}", i, sent), "a wrong guess", fmt::format("127.0.7.{}", i % 4));
            }
        });
    }
    const auto signUps = together([&](int learner) { return asTheGameDoes(Endpoint::CreateAccount, learner); });
    const auto bell = std::chrono::steady_clock::now();
    const auto signIns = together([&](int learner) { return asTheGameDoes(Endpoint::SignIn, learner); });
    const auto waited = std::chrono::steady_clock::now() - bell;
    // The guessers go on until both rounds are over, so the wait is measured under load. They are
    // joined before the first ASSERT, because returning with a thread still joinable would end the
    // program.
    guessing = false;
    for (std::thread& guesser : guessers) guesser.join();
    for (const Answer& answer : signUps) EXPECT_EQ(answer.Code(), Ok) << answer.body;
    for (const Answer& answer : signIns) ASSERT_EQ(answer.Code(), Ok) << answer.body;
    EXPECT_LT(waited, 20s);

    const auto saves = together([&](int learner) {
        const Json session = signIns[learner].Fields();
        const Json write{{"kind", "set"},
                         {"path", fmt::format("users/{}/games/tessal_saga", session["userId"].get<std::string>())},
                         {"fields", {{"save", std::string(16000, 'a' + learner % 26)}}}};
        const Json batch{{"stream", "class"}, {"sequence", 1}, {"writes", Json::array({write})}};
        return Fetch({.url = attacker.origin + std::string(Endpoint::Commit),
                      .body = Json{{"batches", Json::array({batch})}},
                      .token = session["token"],
                      .from = school});
    });
    for (const Answer& answer : saves) EXPECT_EQ(answer.Code(), Ok) << answer.body;
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST_P(AccountAttack, AResetAnswersAtOnceForAnyAddressAndItsMailOutlastsAStop) {
    HeldMailServer mailServer;
    ServerProcess server(data.Path(), ServerArguments({"--smtp", mailServer.Url()}));
    const Attacker attacker{server.AwaitOrigin()};
    attacker.Create("ann");
    attacker.Create("bo");

    // The mail server holds the known address's mail, so its reply can only come first if it does not wait for it.
    const auto askForReset = [&](const std::string& address) {
        return Fetch({.url = attacker.origin + std::string(Endpoint::RequestReset),
                      .body = Json{{"address", address}},
                      .timeout = 5s});
    };
    Answer unknown = askForReset("nobody@example.org");
    Answer known = askForReset("ann@example.org");
    EXPECT_EQ(known.status, 200);
    // The whole reply must be the same for an account that exists and one that does not, or it
    // would tell which addresses have accounts. Only the date may differ, as the two replies can
    // fall in different seconds.
    EXPECT_EQ(known.body, unknown.body);
    known.headers.erase("date");
    unknown.headers.erase("date");
    EXPECT_EQ(known.headers, unknown.headers);
    EXPECT_EQ(askForReset("bo@example.org").status, 200);

    // Both mails wait while the server is told to stop.
    server.Signal(SIGTERM);
    // The mail server is released only after this line has appeared, which proves that the mails
    // were still unsent when the stop began.
    server.AwaitOutput("Finishing the requests under way");
    mailServer.Release();
    // Zero, since SIGTERM has already been sent above.
    EXPECT_EQ(server.End(0), 0);
    EXPECT_THAT(mailServer.AwaitMails(2),
                UnorderedElementsAre(AllOf(HasSubstr("RCPT TO:<ann@example.org>"), HasSubstr("/reset-password?code=")),
                                     AllOf(HasSubstr("RCPT TO:<bo@example.org>"), HasSubstr("/reset-password?code="))));
    // A mail leaves the outbox once it has been handed over, so it is not sent again at the next
    // start.
    EXPECT_THAT(Files::List(data.Path() + "/outbox", ".eml"), IsEmpty());
}

TEST_P(AccountAttack, AStopWaitsForAMailServerAFewSecondsAndWhatItLeftGoesAfterTheRestart) {
    std::optional<HeldMailServer> heldServer(std::in_place);
    // Optional, so that the test can replace the server later while the data folder stays the
    // same.
    std::optional<ServerProcess> server(std::in_place, data.Path(), ServerArguments({"--smtp", heldServer->Url()}));
    Attacker attacker{server->AwaitOrigin()};
    for (const char* name : {"ann", "bo", "cy"}) {
        attacker.Create(name);
        EXPECT_EQ(attacker.Post(Endpoint::RequestReset, {{"address", name + "@example.org"s}}).status, 200);
    }
    const std::string outbox = data.Path() + "/outbox";
    // The mails are on disk before the stop, which is what lets the next server find them.
    EXPECT_EQ(AwaitOutbox(outbox, 3).size(), 3u);

    // The mail server never answers.
    const auto stopping = std::chrono::steady_clock::now();
    EXPECT_EQ(server->End(SIGTERM), 0);
    // Giving up in time is one half of the rule; the three files still in the outbox below are the
    // other.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 5s);
    EXPECT_THAT(server->Output(), HasSubstr("3 mails not yet sent"));
    EXPECT_EQ(Files::List(outbox, ".eml").size(), 3u);

    HeldMailServer mailServer;
    mailServer.Release();
    // Starts a new server on the same folder with a mail server that answers. No reset is asked
    // for again, so the three mails can only come from the outbox.
    server.emplace(data.Path(), ServerArguments({"--smtp", mailServer.Url()}));
    server->AwaitOrigin();
    EXPECT_THAT(mailServer.AwaitMails(3),
                UnorderedElementsAre(HasSubstr("RCPT TO:<ann@example.org>"), HasSubstr("RCPT TO:<bo@example.org>"),
                                     HasSubstr("RCPT TO:<cy@example.org>")));
    // A file is removed after its mail has arrived, so the outbox may lag behind the mail server.
    // The loop allows 500 × 10 ms = 5 s.
    for (int tries = 0; tries < 500 && !Files::List(outbox, ".eml").empty(); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_THAT(Files::List(outbox, ".eml"), IsEmpty());
    EXPECT_EQ(server->End(SIGTERM), 0);
}

TEST_P(AccountAttack, ResetMailIsBoundedForEachAddressAndASlowMailServerHoldsUpAPlayersLittle) {
    HeldMailServer mailServer(500ms);
    ServerProcess server(data.Path(), ServerArguments({"--smtp", mailServer.Url(), "--reset-mails-per-address", "10"}));
    const Attacker attacker{server.AwaitOrigin()};
    const auto bystander = StartBystander(server);
    const auto askForReset = [&](const std::string& name, const std::string& from) {
        return attacker.Post(Endpoint::RequestReset, {{"address", name + "@example.org"}}, from).Code();
    };
    // Thirty accounts of the attacker's, each asking for its mail, from three addresses.
    std::multiset<StatusCode> codes;
    for (int i = 0; i < 30; ++i) {
        attacker.Create(fmt::format("a{}", i));
        codes.insert(askForReset(fmt::format("a{}", i), fmt::format("127.0.5.{}", i % 3)));
    }
    EXPECT_EQ(codes.count(Ok), 30u);
    EXPECT_EQ(askForReset("a0", "127.0.5.0"), ResourceExhausted);

    attacker.Create("player");
    const auto asked = std::chrono::steady_clock::now();
    // From an address that has asked for nothing yet, so the attacker's used-up bounds do not
    // touch it. What may delay this mail is the queue.
    EXPECT_EQ(askForReset("player", "127.0.6.1"), Ok);
    // Four mails at a time, each taking 0.5 s: what came before the player's takes 30 / 4 × 0.5 s.
    std::vector<std::string> mails;
    // Each round asks for one mail more than the last list held, until the player's is among them.
    // The time limit below fails the test if it comes late or not at all.
    for (int tries = 0; tries < 100 && std::ranges::none_of(
                                           mails,
                                           [](const std::string& mail) {
                                               return mail.find("RCPT TO:<player@example.org>") != std::string::npos;
                                           });
         ++tries) {
        mails = mailServer.AwaitMails(mails.size() + 1);
    }
    // The 30 mails ahead need about 3.75 s, which leaves some two seconds to spare.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 6s);
    ExpectServed(*bystander, server);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

/// What a signed-in attacker sends to the server on its own account's behalf.
struct Player {
    std::string origin;
    Json session;

    std::string Id() const { return session["userId"]; }
    Answer Post(std::string_view path, const Json& body) const {
        return Fetch({.url = origin + std::string(path), .body = body, .token = session["token"]});
    }
    Json Document(const std::string& path) const {
        // Gives the document's `fields` alone, without the rest of the reply.
        return Post(Endpoint::GetDocument, {{"path", path}}).Fields()["fields"];
    }
    Json Call(const std::string& function, const Json& arguments) const {
        return Post(std::string(Endpoint::FunctionPrefix) + function, arguments).Fields();
    }
};

TEST_P(AccountAttack, StarsAndFrontierPointsComeNoFasterThanRoundsAreWon) {
    ServerProcess server(data.Path(), ServerArguments());
    const Attacker attacker{server.AwaitOrigin()};
    const auto bystander = StartBystander(server);
    const Player player{attacker.origin, attacker.Create("farmer")};
    // As a device that played 32 rounds offline sends them, a batch each: battles of 50 right answers, or frontier
    // wins of 3 points.
    std::int64_t total = 0;
    int sequence = 0;
    const auto result = [&] {
        return Json{{"kind", "set"},
                    {"path", fmt::format("users/{}/education/flash_cards/results/r{}", player.Id(), sequence)},
                    {"fields", {{"correct", 50}, {"version", 2}}}};
    };
    const auto win = [&] {
        // Counts what the device claims, whether or not the server takes it, so the claim runs
        // ahead of the stored total.
        total += 3;
        return Json{{"kind", "set"},
                    {"path", "ombervale/frontier/leaderboard/" + player.Id()},
                    {"fields", {{"userId", player.Id()}, {"total", total}}}};
    };
    const auto sendRounds = [&](const std::function<Json()>& round) {
        Json batches = Json::array();
        for (std::size_t i = 0; i < MaxBatchesPerCommit; ++i) {
            // Braces are evaluated from left to right, so the round sees the number that has just
            // been raised: batch 1 writes result r1. The number goes on over later commits too, so
            // no new round is skipped as one already applied.
            batches.push_back({{"stream", "phone"}, {"sequence", ++sequence}, {"writes", {round()}}});
        }
        // Told to try again while the bystander writes, once this account has had its share of the writer, it sends
        // the commit again as a device does; the batches already applied are skipped.
        Answer answer = player.Post(Endpoint::Commit, {{"batches", batches}});
        // Up to 100 tries, 100 ms apart. The same batches are sent with the same sequence numbers,
        // so a repeat cannot count a round twice.
        for (int tries = 0; answer.status == 429 && tries < 100; ++tries) {
            std::this_thread::sleep_for(100ms);
            answer = player.Post(Endpoint::Commit, {{"batches", batches}});
        }
        EXPECT_EQ(answer.status, 200);
        return answer.Fields()["errors"];
    };
    const auto stars = [&] { return player.Document("users/" + player.Id())["stars"].get<std::int64_t>(); };
    const auto frontierTotal = [&] {
        const Json reply = player.Call("ombervale-getFrontierLeaderboard", Json::object());
        // The function's result is JSON written as text inside the JSON reply, so it is parsed a
        // second time.
        return ParseJson(reply["result"].get<std::string>())["leaderboard"].at(0)["total"].get<std::int64_t>();
    };
    // One null for each batch, which is the reply when none of them was refused.
    const Json allTaken(std::vector<Json>(MaxBatchesPerCommit, nullptr));

    EXPECT_EQ(sendRounds(result), allTaken);
    // For 32 battles this comes to 10 stars each.
    EXPECT_EQ(stars(), 320);
    // The results are kept, but earn nothing more.
    for (int request = 1; request < 20; ++request) EXPECT_EQ(sendRounds(result), allTaken);
    // What came back meanwhile, a star in 5 s, may have let a little through.
    EXPECT_THAT(stars(), testing::AllOf(testing::Ge(320), testing::Le(325)));

    EXPECT_EQ(sendRounds(win), allTaken);
    EXPECT_EQ(frontierTotal(), 96);
    // Here the server refuses instead of taking the write without reward: each further commit has
    // at least one batch with an error.
    for (int request = 1; request < 20; ++request) EXPECT_NE(sendRounds(win), allTaken);
    // The first 32 wins give 96, and the upper bound leaves room for two more. The device has by
    // now claimed 20 × 32 × 3 = 1920.
    EXPECT_THAT(frontierTotal(), testing::AllOf(testing::Ge(96), testing::Le(102)));
    ExpectServed(*bystander, server);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST_P(AccountAttack, FreshAccountsThatSayTheyAreLevelFiveEarnNoReferralReward) {
    ServerProcess server(data.Path(), ServerArguments());
    const Attacker attacker{server.AwaitOrigin()};
    const auto bystander = StartBystander(server);
    const Player referrer{attacker.origin, attacker.Create("referrer")};
    // The call hands out the code that friends enter, and at the end of the test it is used again
    // to read the pending list.
    const std::string code = referrer.Call("referrals-initializeReferrals", Json::object())["result"]["referralCode"];
    for (int i = 0; i < 5; ++i) {
        const Player friendOnTheSpot{attacker.origin, attacker.Create(fmt::format("friend{}", i))};
        EXPECT_EQ(friendOnTheSpot.Call("referrals-setReferredBy", {{"referralCode", code}, {"level", 5}})["result"],
                  referrer.Id());
        // The reply is not looked at. What counts is that the level sent along earns nothing when
        // the reward is claimed below.
        friendOnTheSpot.Call("referrals-validateReferral", {{"level", 5}, {"referrerId", referrer.Id()}});
    }
    for (const int requirement : {1, 3, 5}) {
        // The request says that five referrals were made, enough for each of the three rewards, so
        // a server that believed it would pay.
        const Answer claim = referrer.Post(std::string(Endpoint::FunctionPrefix) + "referrals-claimReward",
                                           {{"referralsMade", 5}, {"referralRequirement", requirement}});
        EXPECT_EQ(claim.Code(), FailedPrecondition) << requirement;
    }
    // The friends were recorded and none was lost, but all five are still waiting.
    EXPECT_EQ(referrer.Call("referrals-initializeReferrals", Json::object())["result"]["pendingReferrals"].size(), 5u);
    ExpectServed(*bystander, server);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST_P(AccountAttack, ADiskShortOfRoomRefusesWhatWouldGrowAndServesTheRest) {
    std::string origin;
    Json session;
    // Holds `origin` and `session` by reference, since both are set again when the second server
    // starts.
    const auto commit = [&](const Json& write, int sequence) {
        return Fetch({.url = origin + std::string(Endpoint::Commit),
                      .body = Json{{"batches", {{{"stream", "s"}, {"sequence", sequence}, {"writes", {write}}}}}},
                      .token = session["token"]});
    };
    const auto game = [&](int number) {
        return "users/" + session["userId"].get<std::string>() + fmt::format("/games/{}", number);
    };
    // A player whose save, as the game's does, keeps the same size each time.
    Json player;
    const auto save = [&](int sent) {
        const Json write{{"kind", "set"},
                         {"path", "users/" + player["userId"].get<std::string>() + "/games/tessal_saga"},
                         {"fields", {{"save", std::string(16000, static_cast<char>('a' + sent % 26))}}}};
        // Sequence numbers start at 1, so save(0) carries 1.
        const Json batch{{"stream", "phone"}, {"sequence", sent + 1}, {"writes", {write}}};
        return Bystander::PostText(Endpoint::Commit, Json{{"batches", {batch}}}.dump(), player["token"]);
    };
    {
        // This server has room, and fills the database with what the second one must still serve.
        // It ends before the other opens the same folder.
        ServerProcess server(data.Path(), ServerArguments());
        origin = server.AwaitOrigin();
        session = Attacker{origin}.Create("ann");
        for (int number = 1; number <= 2; ++number) {
            EXPECT_EQ(commit({{"kind", "set"}, {"path", game(number)}, {"fields", {{"n", number}}}}, number).Code(),
                      Ok);
        }
        player = Attacker{origin}.Create("player");
        RawClient client(server.AwaitPort(), "127.0.9.9");
        EXPECT_EQ(RawClient::StatusOf(client.ExchangeWhole(save(0), 10s)), 200);
        EXPECT_EQ(server.End(SIGTERM), 0);
    }
    // No disk has this much free.
    ServerProcess server(data.Path(), ServerArguments({"--min-free-disk", "1152921504606846976"}));
    origin = server.AwaitOrigin();
    const Attacker attacker{origin};
    // Goes on one save after the save(0) already stored, so that the server does not skip the
    // bystander's first save as a repeat.
    Bystander bystander(server.AwaitPort(), "127.0.9.9", [&](int sent) { return save(sent + 1); });
    bystander.Start();
    EXPECT_EQ(attacker.Post(Endpoint::CreateAccount, {{"address", "bo@example.org"}, {"password", Password}}).Code(),
              Unavailable);
    EXPECT_THAT(server.AwaitOutput("The disk of "), HasSubstr("are refused until it has room again"));
    // A full disk does not make the server unhealthy as a whole: the status stays 200 and the body
    // tells what is short.
    const Answer health = Fetch({.url = origin + std::string(Endpoint::Health)});
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.Fields()["disk"], "low");

    session = attacker.SignIn("ann", Password).Fields();
    // The steps below read the token, and would fail less clearly without one.
    ASSERT_TRUE(session.contains("token"));
    EXPECT_EQ(attacker.Use(session), Ok);
    EXPECT_EQ(commit({{"kind", "set"}, {"path", game(3)}, {"fields", {{"n", 3}}}}, 3).Code(), Unavailable);
    // Carries sequence 3 again, as the refused write did. That it is applied shows that a refusal
    // for lack of room does not use up the number.
    const Answer shrinking = commit({{"kind", "delete"}, {"path", game(1)}, {"fields", Json::object()}}, 3);
    EXPECT_EQ(shrinking.Code(), Ok);
    EXPECT_EQ(shrinking.Fields()["errors"], Json::array({nullptr}));
    ExpectServed(bystander, server);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

// GoogleTest pairs suites with their parameters when the program starts, so the AccountAttack test
// further down runs on both databases too.
INSTANTIATE_TEST_SUITE_P(Backend, AccountAttack, testing::Values(Database::Sqlite, Database::Postgres), DatabaseName);

TEST(AccountFiles, AreTheServersAloneFromTheStartAndAfterAnOlderVersion) {
    const Files::TemporaryFolder parent;
    // A folder inside the temporary one that does not exist yet, so that the server makes it and
    // its access is the server's own choice.
    const std::string data = parent.Path() + "/data";
    // SQLite keeps the -wal and -shm files while the database is open and usually removes them on
    // closing, so the access is checked while the server runs.
    const std::string names[] = {"backend.db", "backend.db-wal", "backend.db-shm", "storage-key"};
    const auto expectOwnerOnly = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(ModeOf(data), "700");
        for (const std::string& name : names) EXPECT_EQ(ModeOf(data + "/" + name), "600") << name;
        EXPECT_EQ(ModeOf(data + "/outbox"), "700");
        for (const std::string& mail : Files::List(data + "/outbox", ".eml")) EXPECT_EQ(ModeOf(mail), "600");
    };
    const auto writeAndMail = [&](const std::string& name, std::size_t numMails) {
        ServerProcess server(data, {"--listen", "127.0.0.1:0"});
        const Attacker attacker{server.AwaitOrigin()};
        // The mail already there holds a link that still works.
        if (numMails > 1) expectOwnerOnly("when " + name + " starts");
        attacker.Create(name);
        attacker.Post(Endpoint::RequestReset, {{"address", name + "@example.org"}});
        // Waits for the mail to be on disk, so that the check after it covers that file as well.
        EXPECT_EQ(AwaitOutbox(data + "/outbox", numMails).size(), numMails);
        expectOwnerOnly("while " + name + " is served");
        EXPECT_EQ(server.End(SIGTERM), 0);
    };

    writeAndMail("ann", 1);
    // As an older version, or a copy, would have left them. The data folder keeps the access that it has.
    fs::permissions(data + "/outbox", fs::perms(0755));
    for (const std::string& mail : Files::List(data + "/outbox", ".eml")) fs::permissions(mail, fs::perms(0644));
    for (const std::string& file : {data + "/backend.db", data + "/storage-key"})
        fs::permissions(file, fs::perms(0644));
    writeAndMail("bo", 2);
}

TEST(AccountFiles, MailWhoseLinkHasExpiredLeavesTheOutboxAtTheStart) {
    const Files::TemporaryFolder data;
    const std::string outbox = data.Path() + "/outbox";
    Files::MakeFolders(outbox, Files::Access::OwnerOnly);
    const auto madeAgo = [](TimeSpan age) { return (DateTime::UtcNow() - age).ToUnixMilliseconds(); };
    // A mail's file name starts with the time it was made, in milliseconds, and its age is read
    // from there. At 61 and 59 minutes the two lie on either side of an hour.
    const std::string expired = fmt::format("{}/{}-a.eml", outbox, madeAgo(TimeSpan::FromMinutes(61)));
    const std::string live = fmt::format("{}/{}-b.eml", outbox, madeAgo(TimeSpan::FromMinutes(59)));
    for (const std::string& mail : {expired, live})
        Files::Write(mail, "To: <ann@example.org>", Files::Access::OwnerOnly);

    ServerProcess server(data.Path(), {"--listen", "127.0.0.1:0"});
    server.AwaitOrigin();
    // Listed as soon as the server can be reached, so the expired mail must be gone by then.
    EXPECT_EQ(Files::List(outbox, ".eml"), std::vector{live});
    EXPECT_EQ(server.End(SIGTERM), 0);
}

/// The clock of reset mail is the backend's own too.
TEST(AccountLimits, AnAccountGetsItsResetMailsAtMostOnceAMinuteAndAsOftenAsItsAllowance) {
    const Files::TemporaryFolder data;
    Files::Write(data.Path() + "/config.json", "{}");
    const DateTime start{DateTime::Zone::Utc, 2026, 3, 10, 12};
    const std::string outbox = data.Path() + "/outbox";
    {
        // Lives in a block of its own, so the backend is destroyed before the outbox is counted.
        Backend backend(std::make_unique<SqliteStorage>(data.Path() + "/backend.db"),
                        {.configFile = data.Path() + "/config.json",
                         .outboxFolder = outbox,
                         .linkOrigin = [] { return "http://127.0.0.1"s; },
                         .accountLimits = {.resetMails = {.ceiling = 3, .perUnit = TimeSpan::FromMinutes(20)}}});
        backend.Handle(Request::Post(Endpoint::CreateAccount, {{"address", "ann@example.org"}, {"password", Password}}),
                       start);
        // Twice a minute for 30 minutes: at most once a minute, three at once, then one every 20 minutes.
        for (int second = 0; second < 30 * 60; second += 30) {
            backend.Handle(Request::Post(Endpoint::RequestReset, {{"address", "ann@example.org"}}),
                           start + TimeSpan::FromSeconds(second));
        }
    }
    // The requests at minutes 0, 1 and 2 use up the three at once. One more has come back by
    // minute 20, and the next would be due at minute 40, after the last request.
    EXPECT_EQ(Files::List(outbox, ".eml").size(), 4u);
}

/// The clock of sessions is the backend's own, so their expiry is shown on the backend itself.
TEST_P(AccountAttack, ASessionEndsAfterLongIdlenessAndItsUseIsStoredOnceADay) {
    const DateTime start{DateTime::Zone::Utc, 2026, 3, 10, 12};
    Files::Write(data.Path() + "/config.json", "{}");
    const auto openBackend = [&](TimeSpan idleLimit, Storage*& storage) {
        std::unique_ptr<Storage> owned;
        if (GetParam() == Database::Postgres) {
            owned = std::make_unique<PostgresStorage>(database.Url());
        } else {
            owned = std::make_unique<SqliteStorage>(data.Path() + "/backend.db");
        }
        // The backend takes over the storage. This plain pointer is for looking into it and is
        // good only while that backend lives.
        storage = owned.get();
        return std::make_unique<Backend>(std::move(owned), BackendOptions{.configFile = data.Path() + "/config.json",
                                                                          .outboxFolder = data.Path() + "/outbox",
                                                                          .sessionIdleLimit = idleLimit});
    };
    Storage* storage = nullptr;
    const auto usedAt = [&](const std::string& userId) {
        std::int64_t time = 0;
        storage->Read([&](Transaction& transaction) {
            // The account has a single session, so the last value found is the one. Zero means
            // that none is stored.
            for (const StoredDocument& session : transaction.ListOwnedBy(userId, "sessions")) {
                time = IntegerOr(session.fields, "usedAt");
            }
        });
        return time;
    };

    const struct {
        const char* name;
        TimeSpan idleLimit;
    } settings[] = {{"default", Accounts::DefaultSessionIdleLimit}, {"set", TimeSpan::FromDays(7)}};
    for (const auto& [name, idleLimit] : settings) {
        SCOPED_TRACE(name);
        const auto backend = openBackend(idleLimit, storage);
        const Json session =
            backend
                ->Handle(Request::Post(Endpoint::CreateAccount,
                                       {{"address", std::string(name) + "@example.org"}, {"password", Password}}),
                         start)
                .ToJson();
        const std::string userId = session["userId"];
        const auto use = [&](DateTime now) {
            const Request read = Request::Post(Endpoint::GetDocument, {{"path", "users/" + userId}},
                                               session["token"].get<std::string>());
            try {
                backend->Handle(read, now).ThrowIfFailed();
            } catch (const CloudError& error) {
                return error.Code();
            }
            return Ok;
        };
        // Half a day short of the limit: 6.5 days when it is 7.
        const TimeSpan almost = TimeSpan::FromDays(idleLimit.TotalDays() - 0.5);

        EXPECT_EQ(use(start + TimeSpan::FromHours(23)), Ok);
        // Within a day of the stored use, the session works but nothing is written, which spares a
        // write for each request.
        EXPECT_EQ(usedAt(userId), start.ToUnixMilliseconds());
        EXPECT_EQ(use(start + almost), Ok);
        EXPECT_EQ(usedAt(userId), (start + almost).ToUnixMilliseconds());
        // Two such steps make 13 days after the start, past a limit of 7. The session is still
        // open, so idleness counts from its last use and not from sign-in.
        EXPECT_EQ(use(start + almost + almost), Ok);
        const DateTime lastUse = start + almost + almost;
        EXPECT_EQ(use(lastUse + idleLimit + TimeSpan::FromHours(1)), Unauthenticated);
        // The time is set back to one at which the session was still good. It is refused all the
        // same, so finding it expired has ended it for good.
        EXPECT_EQ(use(lastUse), Unauthenticated);
    }
}

}  // namespace
}  // namespace Tessal
