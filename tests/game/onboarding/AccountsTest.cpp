/*
 * Checks the rules for credentials and the ways into an account: logging in, signing up by email
 * and signing up through a provider. The first tests call the validator and the nonce helpers
 * directly. The others drive the screens by taps from the title, after putting accounts into the
 * cloud in the state a case needs, with or without a user record. What happens next depends on
 * that record, on the account's age by a clock the tests set, and on the password. A counter of
 * registration events tells whether a sign-up went through.
 */
#include "base/DateTime.h"
#include "base/Lists.h"
#include "cloud/Auth.h"
#include "cloud/Cloud.h"
#include "cloud/transport/FaultyTransport.h"
#include "engine/Inspector.h"
#include "game/core/App.h"
#include "game/core/events/TitleEvents.h"
#include "game/onboarding/accounts/CredentialsValidator.h"
#include "game/onboarding/accounts/SignInProviders.h"
#include "game/onboarding/registration/AvatarCreate.h"
#include "game/onboarding/slides/Slideshow.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/GameTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(CredentialsTest, TheAddressPatternAndTheShortestPassword) {
    struct Case {
        const char* text;
        bool address;
    };
    // Among these samples a last part of two to four letters passes, while one or five letters
    // fail. Bracketed numbers and a numeric last part pass too. One trailing newline is accepted
    // and two are not, the way an end anchor behaves in many regular expression dialects.
    for (const auto& [text, address] : std::initializer_list<Case>{
             {"ana@example.org", true},
             {"ana.b-c_d@mail.example.info", true},
             {"niño@correo.es", true},
             {"ana@example.org\n", true},
             {"ana@[10.0.0.1]", true},
             {"ana@host.12", true},
             {"ana@example.c", false},
             {"ana@example.abcde", false},
             {"ana@localhost", false},
             {"ana maria@example.org", false},
             {"@example.org", false},
             {"ana@example.org\n\n", false},
         }) {
        EXPECT_EQ(CredentialsValidator::IsEmailAddress(text), address) << text;
    }

    EXPECT_FALSE(CredentialsValidator::IsLongEnough("1234567"));
    EXPECT_TRUE(CredentialsValidator::IsLongEnough("12345678"));
    // Counted in 16-bit units: ñ is one, an emoji two.
    EXPECT_FALSE(CredentialsValidator::IsLongEnough("123456ñ"));
    // Six digits and two units for the emoji make 8, although that is 7 characters. The case
    // before it is 8 bytes in UTF-8 but 7 units, so counting bytes would wrongly let it through.
    EXPECT_TRUE(CredentialsValidator::IsLongEnough("123456🙂"));
}

TEST(CredentialsTest, TheNonceAndItsHash) {
    // The capitals go without W: 10 digits, 25 capitals, 26 small letters and 3 marks make the 64
    // asserted below.
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    ASSERT_EQ(alphabet.size(), 64U);
    const std::string nonce = AppleSignInController::GenerateRandomString(32);
    EXPECT_EQ(nonce.size(), 32U);
    EXPECT_EQ(nonce.find_first_not_of(alphabet), std::string::npos) << nonce;
    // With 64 choices in each of 32 places, two equal draws in a row would mean that the generator
    // repeats itself.
    EXPECT_NE(AppleSignInController::GenerateRandomString(32), nonce);
    EXPECT_THROW(AppleSignInController::GenerateRandomString(0), std::invalid_argument);

    // The well-known SHA-256 result for "abc", which also fixes the form: 64 hexadecimal digits in
    // lower case.
    EXPECT_EQ(AppleSignInController::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

class LoginTest : public GameTest {};

TEST_F(LoginTest, ALeftFieldSaysWhatKeepsTheFormFromGoingOn) {
    LaunchToTitle();
    Tap("Log In");
    RunSeconds(0.5);
    const auto validator = Scenes::FindComponent<CredentialsValidator>();
    const InputField email = validator->usernameField->field;
    const InputField password = validator->passwordField->field;

    // SetText changes the text without leaving the field, so the test raises the end of editing
    // itself. The message depends on that event.
    email.SetText("ana@example");
    email.OnEndEdit().Raise();
    EXPECT_TRUE(Shows("Invalid email"));
    email.SetText("ana@example.org");
    // The message goes as soon as the text is corrected, before the field is left again.
    EXPECT_FALSE(Shows("Invalid email"));
    email.OnEndEdit().Raise();
    EXPECT_FALSE(Shows("Invalid email"));

    password.SetText("seven77");
    password.OnEndEdit().Raise();
    EXPECT_TRUE(Shows("At least 8 characters"));
    password.SetText("eight888");
    password.OnEndEdit().Raise();
    EXPECT_FALSE(Shows("At least 8 characters"));
}

TEST_F(LoginTest, AnAccountWhoseRegistrationNeverFinishedIsSentBackToRegister) {
    LaunchToTitle();
    // This makes the sign-in account but no user record, which is how a registration broken off
    // halfway looks. Signing out then puts the game back where the login form expects it.
    Await(App::auth->CreateUser("ana@example.org", "correct horse"));
    App::auth->SignOut();
    Tap("Log In");
    RunSeconds(0.5);
    const auto validator = Scenes::FindComponent<CredentialsValidator>();
    validator->usernameField->field.SetText("ana@example.org");
    validator->passwordField->field.SetText("correct horse");
    RunFrames(2);
    Tap("Next");
    RunUntilShown("This account didn't finish registering. Please re-register with the same username and password.");
    // The password was right, so signing in itself works; the session has to be closed again once
    // the missing record is noticed.
    EXPECT_FALSE(App::IsSessionActive());
}

/// From the title, by taps, through the slides and the avatar to the choice of how to sign up for Spanish.
class SignUpTest : public GameTest {
protected:
    // Account age decides several of these tests, so the clock is set before SetUp runs and moved
    // by hand. The destructor gives the real time back for the tests that follow.
    SignUpTest() { WallClock::Set(DateTime(DateTime::Zone::Utc, 2026, 5, 4, 10)); }
    ~SignUpTest() override { WallClock::UseRealTime(); }

    // A text can be on screen before its button takes taps, hence the half second between seeing
    // it and tapping it.
    void TapWhenReady(std::string_view text) {
        RunUntilShown(text);
        RunSeconds(0.5);
        Tap(text);
    }
    /// A tile reads its title and its description as one.
    void TapTileWhenReady(std::string_view title) {
        RunUntilShown(title);
        RunSeconds(0.5);
        // The button's text runs on into the description, so it is matched by its beginning and
        // tapped as an object. Labels and covered buttons with the same beginning are passed over.
        for (const Inspector::Sighting& seen : Inspector::Look()) {
            if (seen.kind == Inspector::Sighting::Kind::Button && seen.reachable && seen.text.starts_with(title)) {
                return Tap(seen.object);
            }
        }
        // FAIL leaves just this helper. The calling test goes on and may report further failures
        // that follow from this one.
        FAIL() << "No tile says " << title;
    }

    // Stops with a tile chosen but "Next" not yet tapped, because the double-tap test needs to
    // make that tap itself.
    void ReachFamiliarity() {
        LaunchToTitle();
        TapWhenReady("Get Started");
        for (const char* slide : {"Let's get started!", "Something for everyone", "Let's check your audio"}) {
            RunUntilShown(slide);
            TapWhenReady("Next");
        }
        TapWhenReady("Spanish");
        TapWhenReady("Next");
        RunUntilShown("Learning Spanish");
        TapWhenReady("Next");
        TapTileWhenReady("I'm new to Spanish");
    }

    void ReachSignUp() {
        ReachFamiliarity();
        TapWhenReady("Next");
        TapWhenReady("That's me!");
        RunUntilShown("Finally, how will you sign up?");
        RunSeconds(0.5);
    }

    /// An account of the device's provider, made now, with a user document that is complete or not.
    void MakeProviderAccount(bool registered) {
        // The inner wait fetches a credential from the device's provider, the outer one signs in
        // with it.
        Await(App::auth->SignInWithCredential(Await(App::cloud->signInProvider.SignIn())));
        // Registering queues the save. The run of 1.5 seconds lets it go out, and the wait that
        // follows holds until the cloud has taken it. Signing out sooner could leave the account
        // without the record that the case is about.
        if (registered) {
            App::save->InitializePreRegistrationData();
            App::save->RegisterBase(0, 0);
            RunSeconds(1.5);
            Await(cloud->documents.WaitForPendingWrites());
        }
        App::auth->SignOut();
    }

    // The password is the same for each account, so a case can choose to submit the right one or a
    // wrong one.
    void MakeEmailAccount(const std::string& email, bool registered) {
        Await(App::auth->CreateUser(email, "correct horse"));
        if (registered) {
            App::save->InitializePreRegistrationData();
            App::save->RegisterBase(0, 0);
            RunSeconds(1.5);
            Await(cloud->documents.WaitForPendingWrites());
        }
        App::auth->SignOut();
    }

    void SubmitEmail(const std::string& email, const std::string& password) {
        Tap("Sign up with email");
        RunSeconds(0.5);
        const auto validator = Scenes::FindComponent<CredentialsValidator>();
        validator->usernameField->field.SetText(email);
        validator->passwordField->field.SetText(password);
        // Two frames for the form to take in both texts before its button is tapped.
        RunFrames(2);
        Tap("Create Account");
    }

    int registrations = 0;
    // Declared after the counter, so it is destroyed first and no event can reach a counter that
    // is gone.
    Subscription counting = TitleEvents::OnRegistrationComplete.Subscribe([this] { ++registrations; });
};

TEST_F(SignUpTest, ADoubleTapOnTheLastSlideMakesOneAvatar) {
    ReachFamiliarity();
    RunSeconds(0.5);
    Tap("Next");
    // The buttons take taps again after 0.15 s; what lies over them by then decides.
    RunSeconds(0.2);
    // Tap throws when nothing with that text can be tapped. That is a good outcome too; what
    // matters is the number of avatars below.
    try {
        Tap("Next");
    } catch (const std::runtime_error&) {
    }
    RunSeconds(1);
    // The search starts one level above the scene's root, so an avatar standing beside the root is
    // counted as well.
    EXPECT_EQ(Count(Scenes::Root().Parent().GetComponentsInChildren<AvatarCreate>()), 1);
}

TEST_F(SignUpTest, AProviderAccountOlderThanFiveMinutesWithRecordsIsNotMadeAgain) {
    ReachSignUp();
    MakeProviderAccount(true);
    // One millisecond past five minutes, the nearest step on the far side of the limit that the
    // next test meets exactly.
    WallClock::Advance(TimeSpan::FromSeconds(300.001));
    Tap("Sign up with Google");
    RunUntilShown("An account already exists with this sign-in account, please login with it instead.");
    EXPECT_EQ(registrations, 0);
    // The provider's account stays signed in, and the buttons take taps again.
    EXPECT_TRUE(App::IsSessionActive());
    // Tap throws if the button is still blocked, so the last line is itself the check.
    RunSeconds(0.5);
    Tap("Sign up with email");
}

TEST_F(SignUpTest, AProviderAccountOfFiveMinutesCountsAsNew) {
    ReachSignUp();
    MakeProviderAccount(true);
    // Exactly 300 seconds still counts as new, so the limit is inclusive. The 1.5 seconds run
    // while the account was made must not add to its age, which is why the clock has to move by
    // Advance alone.
    WallClock::Advance(TimeSpan::FromSeconds(300));
    Tap("Sign up with Google");
    RunUntil([this] { return registrations == 1; });
    RunUntil([] { return Scenes::ActiveName() == "NewGame"; });
}

TEST_F(SignUpTest, AnOlderProviderAccountWhoseRegistrationNeverFinishedRegisters) {
    ReachSignUp();
    MakeProviderAccount(false);
    // Far past the five minutes, but age matters only for an account that has a record. This one
    // has none and may register.
    WallClock::Advance(TimeSpan::FromDays(2));
    Tap("Sign up with Google");
    RunUntil([this] { return registrations == 1; });
    RunUntil([] { return Scenes::ActiveName() == "NewGame"; });
    EXPECT_FALSE(App::save->user->dateRegistered.empty());
}

TEST_F(SignUpTest, ATakenAddressIsTakenUpOnlyWhenItsRegistrationNeverFinished) {
    struct Case {
        const char* email;
        bool registered;
        const char* password;
    };
    // A finished registration is refused even with the right password, and an unfinished one is
    // refused with a wrong password. The message is the same for the three cases.
    for (const auto& [email, registered, password] :
         {Case{"bea@example.org", true, "correct horse"}, Case{"cat@example.org", true, "wrong horse"},
          Case{"dee@example.org", false, "wrong horse"}}) {
        SCOPED_TRACE(email);
        ReachSignUp();
        MakeEmailAccount(email, registered);
        SubmitEmail(email, password);
        RunUntilShown("A user with that email already exists");
        EXPECT_FALSE(App::IsSessionActive());
        // The counter runs on through the loop, and the wait for exactly one registration further
        // down relies on it still being zero.
        EXPECT_EQ(registrations, 0);
    }

    // The one remaining combination: no record and the right password. The existing account is
    // taken over and its registration completed.
    ReachSignUp();
    MakeEmailAccount("eve@example.org", false);
    SubmitEmail("eve@example.org", "correct horse");
    RunUntil([this] { return registrations == 1; });
    RunUntil([] { return Scenes::ActiveName() == "NewGame"; });
    EXPECT_FALSE(App::save->user->dateRegistered.empty());
}

TEST_F(SignUpTest, AProviderThatFailsOnlyWritesToTheLog) {
    ReachSignUp();
    fault->effect = NetworkFault::Cut;
    Tap("Sign up with Google");
    RunSeconds(3);
    // Exactly one message is expected in the log. Nothing of it may show on the screen.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Login failed, please try again later")));
    EXPECT_FALSE(Shows("Login failed"));
    EXPECT_EQ(registrations, 0);

    // With the network back, the same button must work without reopening the page, so the failed
    // attempt may leave nothing locked.
    fault->effect = NetworkFault::None;
    Tap("Sign up with Google");
    RunUntil([this] { return registrations == 1; });
}

}  // namespace
}  // namespace Tessal
