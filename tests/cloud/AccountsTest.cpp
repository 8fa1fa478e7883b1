/*
 * Checks accounts as a device meets them: signing up, in and out, slowing repeated guesses,
 * resetting a password and signing in through a provider. The fixture supplies a backend and the
 * devices, and the test parameter decides how the two are joined. Most requests go through a
 * device's auth object; where a bare token is to be tried, Send bypasses the devices. Locks and
 * expiries are reached by advancing WallClock, while Wait(Delay(1)) runs the queue so that work
 * started by a SignOut can finish.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Strings.h"
#include "cloud/CloudFixture.h"
#include "cloud/transport/HttpTransport.h"
#include "protocol/Url.h"

namespace Tessal {
namespace {

using testing::HasSubstr;
using testing::Not;
using enum StatusCode;

OVER_BOTH_TRANSPORTS(AccountContract);

TEST_P(AccountContract, ASignInOutlastsARestartUntilItIsEnded) {
    TestDevice& ann = NewPlayer("ann");
    const AuthUser created = ann->auth.CurrentUser().value();
    // The first device a test makes has the folder device0.
    const std::string sessionFile = PathOf("device0/session.json");
    const std::string token = ParseJson(Files::Read(sessionFile))["token"];
    EXPECT_EQ(std::filesystem::status(sessionFile).permissions(), std::filesystem::perms(0600));
    // The backend may keep the password only as an Argon2id hash, and the session token not in
    // readable form at all.
    EXPECT_THAT(StoredText(),
                AllOf(HasSubstr("$argon2id$v=19$m=19456,t=2"), Not(HasSubstr(Password)), Not(HasSubstr(token))));

    ann.Restart();
    EXPECT_EQ(ann.UserId(), created.id);
    // Nothing was written at this path, so null is right. That the read does not throw shows that
    // the backend accepts the restored session.
    EXPECT_EQ(ann.Read(ann.UserPath()), nullptr);

    ann->auth.SignOut();
    // The SignOut above is not awaited, so this gives it time to reach the backend before the
    // device is restarted.
    Wait(Delay(1));
    ann.Restart();
    EXPECT_FALSE(ann->auth.CurrentUser());
    // The old token is sent by hand to show that the backend ended the session, and that the
    // device did not merely forget it.
    EXPECT_EQ(CodeOf(Send(Request::Post(Endpoint::GetDocument, {{"path", "users/x"}}, token))), Unauthenticated);

    WallClock::Advance(TimeSpan::FromMinutes(6));
    // The address is written in other capitals than at sign-up, and must still find the same
    // account.
    const AuthUser again = Wait(ann->auth.SignIn("ANN@example.org", Password));
    EXPECT_EQ(again.id, created.id);
    // The times are in milliseconds: 6 minutes * 60 * 1000, just what the clock was advanced by.
    EXPECT_EQ(again.lastSignInTime - again.creationTime, 360'000);
}

TEST_P(AccountContract, OnlyADuplicateIsRefusedWithTheWordEmail) {
    NewPlayer("ann");
    TestDevice& other = NewDevice();
    // The third address holds a line break, which in the header of a mail would begin a new line.
    // The last password is seven characters long, as it says.
    const struct {
        const char* address;
        const char* password;
        StatusCode code;
    } cases[] = {{"Ann@Example.org", Password, AlreadyExists},
                 {"no-at-sign", Password, InvalidArgument},
                 {"bo@example.org\r\nBcc: x", Password, InvalidArgument},
                 {"bo@example.org", "7 chars", InvalidArgument}};
    for (const auto& [address, password, code] : cases) {
        const CloudError error = ErrorOf(other->auth.CreateUser(address, password));
        EXPECT_EQ(error.Code(), code) << address;
        EXPECT_EQ(Strings::Contains(error.what(), "email"), code == AlreadyExists) << error.what();
    }
    *other.fault = {.effect = NetworkFault::Cut};
    // A lost connection is reported as a ConnectionError, apart from the codes a server answers
    // with, and leaves nobody signed in.
    EXPECT_THROW(Wait(other->auth.CreateUser("bo@example.org", Password)), ConnectionError);
    EXPECT_FALSE(other->auth.CurrentUser());
}

TEST_P(AccountContract, ASignInOrSignUpRefusedWhileTheServerIsBusyCheckingPasswordsIsSentAgain) {
    const std::string ann = NewPlayer("ann").UserId();
    TestDevice& other = NewDevice();
    *other.fault = {.effect = NetworkFault::Busy, .route = std::string(Endpoint::SignIn), .times = 3};
    // Three tries are answered as busy, so this succeeds only if the client sends a fourth by
    // itself.
    EXPECT_EQ(Wait(other->auth.SignIn("ann@example.org", Password)).id, ann);
    other->auth.SignOut();
    *other.fault = {.effect = NetworkFault::Busy, .route = std::string(Endpoint::CreateAccount), .times = 2};
    EXPECT_FALSE(Wait(other->auth.CreateUser("bo@example.org", Password)).id.empty());
    // A server that stays busy is given up on within seconds, with what it said.
    other->auth.SignOut();
    *other.fault = {.effect = NetworkFault::Busy, .route = std::string(Endpoint::SignIn)};
    EXPECT_EQ(CodeOf(other->auth.SignIn("ann@example.org", Password)), ResourceExhausted);
}

TEST_P(AccountContract, RepeatedFailuresAreSlowed) {
    NewPlayer("ann");
    TestDevice& other = NewDevice();
    // An unknown address gets the same code as a wrong password, so the reply does not tell
    // whether the account exists.
    EXPECT_EQ(CodeOf(other->auth.SignIn("nobody@example.org", Password)), Unauthenticated);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CodeOf(other->auth.SignIn("ann@example.org", "a wrong guess")), Unauthenticated);
    // After five wrong guesses even the right password is refused, until a second has passed.
    EXPECT_EQ(CodeOf(other->auth.SignIn("ann@example.org", Password)), ResourceExhausted);
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(CodeOf(other->auth.SignIn("ann@example.org", Password)), Ok);
}

TEST_P(AccountContract, GuessesFromElsewhereDoNotSlowADeviceThatSignedInBefore) {
    TestDevice& ann = NewPlayer("ann");
    ann->auth.SignOut();
    Wait(Delay(1));
    // What it keeps to show that it has signed in is its owner's alone, and no longer signs anything in.
    const std::string kept = PathOf("device0/session.json.last");
    EXPECT_EQ(std::filesystem::status(kept).permissions(), std::filesystem::perms(0600));
    const std::string token = ParseJson(Files::Read(kept))["token"];
    EXPECT_EQ(CodeOf(Send(Request::Post(Endpoint::GetDocument, {{"path", "users/x"}}, token))), Unauthenticated);

    // Guesses from a device that has never signed in to the account, far enough apart that its own lock has passed
    // each time, until every such device is slowed.
    TestDevice& guesser = NewDevice();
    for (int i = 0; i < 20; ++i) {
        WallClock::Advance(TimeSpan::FromMinutes(16));
        EXPECT_EQ(CodeOf(guesser->auth.SignIn("ann@example.org", "a wrong guess")), Unauthenticated) << i;
    }
    // The right password does not help a device that is new to the account, while Ann's own
    // device, with the token it kept, gets in below.
    EXPECT_EQ(CodeOf(NewDevice()->auth.SignIn("ann@example.org", Password)), ResourceExhausted);
    ann.Restart();
    EXPECT_EQ(CodeOf(ann->auth.SignIn("ann@example.org", Password)), Ok);
    // The proof served once; the new session's token is the next one.
    ann->auth.SignOut();
    Wait(Delay(1));
    EXPECT_NE(ParseJson(Files::Read(kept))["token"], token);
    EXPECT_EQ(CodeOf(ann->auth.SignIn("ann@example.org", Password)), Ok);
}

TEST_P(AccountContract, AResetLinkWorksOnceAndExpires) {
    TestDevice& ann = NewPlayer("ann");
    TestDevice& other = NewDevice();
    // Asks for a reset and returns the link from the newest mail. It counts the mails beforehand
    // and polls until the number changes, at most 1000 times with 10 ms between, which is about
    // ten seconds.
    const auto askForLink = [&] {
        // The mail is sent after the reply, off the request's way.
        const std::size_t numSent = Files::List(PathOf("outbox"), ".eml").size();
        Wait(other->auth.SendPasswordResetEmail("ann@example.org"));
        for (int tries = 0; tries < 1000 && Files::List(PathOf("outbox"), ".eml").size() == numSent; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string mail = Files::Read(Files::List(PathOf("outbox"), ".eml").back());
        return Url::Parse(Strings::Pattern(R"(http://\S+)").FindAll(mail).at(0));
    };
    // Opens the link through an HttpExchange of its own and not a device's transport, and returns
    // the status. Without a form it sends a GET, with one a POST.
    const auto browse = [](const Url& link, const std::string& form = "") {
        const auto method = form.empty() ? Request::Method::Get : Request::Method::Post;
        return HttpExchange()
            .Perform({.method = method, .origin = link.origin, .path = link.path, .body = form})
            .status;
    };

    // The request for an unknown address ends without an error, like that for a known one, but
    // leads to no mail.
    Wait(other->auth.SendPasswordResetEmail("nobody@example.org"));
    EXPECT_FALSE(Files::Exists(PathOf("outbox")));
    const Url stale = askForLink();
    // A full hour is already too late for a link.
    WallClock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(browse(stale, "password=too+late+now"), 404);

    const Url link = askForLink();
    EXPECT_EQ(browse(link), 200);
    // A password that is refused does not use the link up, so the next one still goes through.
    EXPECT_EQ(browse(link, "password=short"), 400);
    // In form data a plus is a space and %26 an ampersand, so this sets the password that signs in
    // below.
    EXPECT_EQ(browse(link, "password=new+%26+caf%C3%A9"), 200);
    EXPECT_EQ(browse(link, "password=a+second+time"), 404);

    EXPECT_EQ(CodeOf(other->auth.SignIn("ann@example.org", Password)), Unauthenticated);
    EXPECT_EQ(CodeOf(other->auth.SignIn("ann@example.org", "new & café")), Ok);
    // The reset also ended the sessions that were open, so Ann's device has lost its access.
    EXPECT_EQ(CodeOf(ann->documents.Document(ann.UserPath()).Get()), Unauthenticated);
}

TEST_P(AccountContract, OnlyTheEmbeddedBackendBelievesTheLocalProvider) {
    TestDevice& device = NewDevice();
    const auto signIn = [&] { return device->auth.SignInWithCredential(Wait(device->signInProvider.SignIn())); };
    // This credential is made by hand and not by the provider, and is refused whatever the
    // transport.
    EXPECT_EQ(CodeOf(device->auth.SignInWithCredential({"password", "ann@example.org"})), Unauthenticated);
    // The fixture sets acceptsLocalProvider for the embedded backend alone, so elsewhere even the
    // provider's own credential fails.
    if (GetParam() != Via::Embedded) {
        EXPECT_EQ(CodeOf(signIn()), Unauthenticated);
        return;
    }
    const std::string id = Wait(signIn()).id;
    device->auth.SignOut();
    device.Restart();
    // After a sign-out and a restart the provider must still lead to the same account.
    EXPECT_EQ(Wait(signIn()).id, id);
}

}  // namespace
}  // namespace Tessal
