/*
 * Opens the platform shell on a registered account and checks what surrounds its pages: the first
 * tour, the nickname dialog, the menu bar with its notification bubbles, and the home widgets.
 * Tests change the user record first and open the shell afterwards, because the shell decides from
 * that record whether to show a tour, a dialog or a challenge result. Events are then fired or
 * controls tapped, and the outcome is read from the screen and from the same record. The nickname
 * tests also go through the test cloud, with a second account or a delayed reply.
 */
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Lists.h"
#include "cloud/Cloud.h"
#include "cloud/transport/FaultyTransport.h"
#include "engine/Inspector.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/PlatformEvents.h"
#include "game/onboarding/accounts/TextField.h"
#include "game/platform/challenges/ChallengeComplete.h"
#include "game/platform/home/HomeWidgets.h"
#include "game/platform/profile/NicknameSelect.h"
#include "game/platform/shell/Platform.h"
#include "game/platform/shell/PlatformPage.h"
#include "game/platform/walkthrough/Walkthrough.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "protocol/Status.h"
#include "support/GameTest.h"

namespace Tessal {
namespace {

using namespace testing;

class ShellTest : public GameTest {
protected:
    ShellTest() {
        LaunchToTitle();
        Register();
    }

    /// Under the pop-ups' parent, as the title scene has it.
    static SceneObject PlatformContainer(const SceneObject& under) {
        for (const SceneObject& child : under.Children()) {
            if (child.Name() == "platformContainer") return child;
            // Searches depth first: a child's whole branch is finished before its next sibling is
            // tried. An empty object means not found and counts as false here, so the search goes
            // on.
            if (const SceneObject found = PlatformContainer(child)) return found;
        }
        return {};
    }
    // Set up the user record before calling this. The wait covers the opening, including any
    // dialog that follows from the record.
    Ref<Platform> OpenShell() {
        const auto shell = Instantiate<Platform>(PlatformContainer(Scenes::Root()));
        shell->InitializeFromTitleScreen();
        RunSeconds(1.5);
        return shell;
    }
    static Ref<Walkthrough> Tour() { return Scenes::FindComponent<Walkthrough>(); }
    static Ref<NicknameSelect> NicknameDialog() { return Scenes::FindComponent<NicknameSelect>(); }
    /// Whether the menu-bar button, or any control, with exactly this text takes taps.
    static bool Interactable(std::string_view text) {
        for (const auto& seen : Inspector::Look()) {
            if (seen.kind == Inspector::Sighting::Kind::Button && seen.text == text) return seen.interactable;
        }
        // Throwing for a missing control keeps a check for "not interactable" from passing merely
        // because nothing has that text.
        throw std::runtime_error("No control " + std::string(text));
    }
    /// Anywhere on the page, scrolled into view or not.
    static bool OnPage(std::string_view text) {
        // Matches a part of the text and ignores whether it is on screen. "Level 1" would also be
        // found in "Level 12", so choose the text with care.
        return Any(Inspector::Look(), [&](const auto& seen) { return seen.text.find(text) != std::string::npos; });
    }
    static UserSaveData& User() { return *App::save->user; }
    // Both values are needed. With the milestone alone the shell would still ask for a nickname.
    void SkipTour() {
        User().SetMilestoneComplete(UserSaveData::MilestoneOnboarding);
        User().nickname = "Ann";
    }
};

TEST_F(ShellTest, ANewAccountTakesTheTourAndThenChoosesANickname) {
    const auto shell = OpenShell();
    ASSERT_TRUE(Tour());
    EXPECT_EQ(shell->curPage->tag, Platform::Page::Home);
    EXPECT_TRUE(Shows("Welcome to your Tessal Saga"));
    EXPECT_FALSE(Interactable("Language"));

    int completions = 0;
    const auto counting = PlatformEvents::OnWalkthroughComplete.Subscribe([&](const std::string&) { completions++; });
    // A second tap within a quarter of a second is not taken.
    Tap("Next");
    RunFrames(2);
    EXPECT_FALSE(Interactable("Next"));
    EXPECT_EQ(Tour()->curIndex, 1);
    // The first tap led to index 1. Four more follow, each after 0.3 seconds so that it is taken,
    // and the fifth tap overall ends the tour.
    for (int slide = 2; slide <= 5; ++slide) {
        RunSeconds(0.3);
        Tap("Next");
    }
    // The finished tour ignores further taps, which would open a second dialog.
    Tour()->NextSlide();
    // The extra call goes straight to the tour and not through its button, so the tour itself has
    // to refuse it.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(User().IsMilestoneComplete(UserSaveData::MilestoneOnboarding));

    RunSeconds(0.6);
    ASSERT_TRUE(NicknameDialog());
    // After the tour a nickname is required, so the dialog offers no way out.
    EXPECT_FALSE(Shows("Cancel"));
    // The dialog comes up before the page changes. The page is remembered here so that the later
    // check can tell that it was replaced, while the dialog stays the only one.
    const Ref<PlatformPage> tourPage = shell->curPage;
    RunSeconds(0.5);
    EXPECT_NE(shell->curPage, tourPage);
    EXPECT_FALSE(Tour());
    EXPECT_EQ(Count(Scenes::Root().GetComponentsInChildren<NicknameSelect>()), 1);
}

TEST_F(ShellTest, AReturningPlayerWithoutANicknameIsAskedForOne) {
    // The tour is done but the nickname is still empty, which leads straight to the dialog.
    User().SetMilestoneComplete(UserSaveData::MilestoneOnboarding);
    OpenShell();
    EXPECT_FALSE(Tour());
    ASSERT_TRUE(NicknameDialog());
}

TEST_F(ShellTest, TheMenuBarComesBackOnlyWhenEveryFullScreenPageHasClosed) {
    SkipTour();
    const auto shell = OpenShell();
    // Openings are counted, not just noted: two openings and one close leave 1, and the bar stays
    // hidden. The bar must react at once, as no frame runs between the events and the checks.
    PlatformEvents::FireFullScreenPageOpened();
    PlatformEvents::FireFullScreenPageOpened();
    EXPECT_FALSE(Shows("Store"));
    PlatformEvents::FireFullScreenPageClosed();
    EXPECT_FALSE(Shows("Store"));
    PlatformEvents::FireFullScreenPageClosed();
    EXPECT_TRUE(Shows("Store"));
    EXPECT_EQ(shell->numFullScreenPages, 0);

    Tap("Language");
    RunSeconds(0.5);
    EXPECT_EQ(shell->curPage->tag, Platform::Page::Language);
    // The button of the page that is open takes no taps, while the others do.
    EXPECT_FALSE(Interactable("Language"));
    EXPECT_TRUE(Interactable("Home"));
}

TEST_F(ShellTest, TheSocialButtonCountsADueChallengeUntilTapped) {
    SkipTour();
    // Dated one day back, so the event is already due when the shell opens.
    User().SetScheduledEvent("new-challenge", DateTime::Now().AddDays(-1));
    OpenShell();
    // The text "1" alone could come from anywhere, so the path ties it to the social button and
    // the check requires it to be on screen.
    const auto bubble = [] {
        return Any(Inspector::Look(), [](const auto& seen) {
            return seen.text == "1" && seen.onScreen &&
                   seen.path.find("socialButton/notification") != std::string::npos;
        });
    };
    RunSeconds(1);
    EXPECT_TRUE(bubble());
    EXPECT_FALSE(Any(Inspector::Look(),
                     [](const auto& seen) { return seen.path.find("storeButton/notification") != std::string::npos; }));

    Tap("Social");
    RunSeconds(1);
    // The tap removes the event from the record itself, so the bubble has no reason to come back
    // the next time.
    EXPECT_FALSE(User().scheduledEvents.contains("new-challenge"));
    EXPECT_FALSE(bubble());
}

TEST_F(ShellTest, PastChallengesWithoutStarsAreMarkedSeenQuietly) {
    SkipTour();
    // January has no stars and gets no screen, yet it must still be entered as completed. February
    // has 3 and gets the one result.
    User().challengeStars = {{"2026-01", 0}, {"2026-02", 3}};
    OpenShell();
    // Only the month with stars has a result screen, which marks it seen in turn.
    EXPECT_EQ(Scenes::Root().GetComponentsInChildren<ChallengeComplete>().size(), 1);
    EXPECT_THAT(User().completedChallenges, ElementsAre("2026-01", "2026-02"));
}

TEST_F(ShellTest, HomeShowsLevelOneAndNoProgressBeforeTheFirstAdventure) {
    SkipTour();
    // The home page has to manage without any story state, so the test first makes sure that there
    // is none.
    ASSERT_FALSE(App::StoryState());
    OpenShell();
    EXPECT_TRUE(OnPage("Level 1"));
    EXPECT_TRUE(OnPage("No quest under way"));
    // The total is read from the story data, so adding a quest doesn't break the check.
    EXPECT_TRUE(OnPage("0/" + std::to_string(App::assets->StoryData()->quests.size())));
}

TEST_F(ShellTest, ThePlayerWidgetFollowsANicknameChangedWhileItWasHidden) {
    SkipTour();
    OpenShell();
    const auto widget = Scenes::FindComponent<PlayerWidget>();
    ASSERT_TRUE(widget);
    // Training and the customizer hide the profile area, and show it again.
    widget->self.SetActive(false);
    RunFrames(1);
    widget->self.SetActive(true);
    RunFrames(1);
    // The name changes after the widget has been hidden and shown once, so the widget must still
    // be listening for the event after that.
    User().nickname = "Zed";
    PlatformEvents::FireNicknameUpdated();
    EXPECT_TRUE(OnPage("Zed"));
}

TEST_F(ShellTest, TheNicknameDialogTurnsRefusalsIntoAdvice) {
    // A known message decides the text whatever the code is: "too-long" and "bad-characters" both
    // come with Unavailable and still get their own advice. With an empty message the code
    // decides, and NotFound and AlreadyExists read the same.
    const std::tuple<StatusCode, const char*, const char*> cases[] = {
        {StatusCode::InvalidArgument, "", "That nickname cannot be used, please try another"},
        {StatusCode::NotFound, "", "That nickname is already in use, please try another"},
        {StatusCode::AlreadyExists, "", "That nickname is already in use, please try another"},
        {StatusCode::Unavailable, "too-long", "Can't be longer than 15 characters"},
        {StatusCode::Unavailable, "bad-characters", "Only use letters, numbers, and basic symbols"},
        {StatusCode::Unauthenticated, "", "You are not authorized to change that nickname"},
        {StatusCode::DeadlineExceeded, "", "Couldn't connect to server, check your connection and try again"},
    };
    for (const auto& [code, message, shown] : cases) EXPECT_EQ(NicknameSelect::ErrorMessage(code, message), shown);
}

TEST_F(ShellTest, ATakenNicknameIsRefusedAndTheDialogStaysUsable) {
    Await(cloud->auth.CreateUser("bea@example.com", "correct horse"));
    // Creating the account also signed it in, so the current user here is the second player, who
    // takes the name on the server.
    Await(cloud->functions.Call("players-setNickname", {{"nickname", "Bea"}, {"id", cloud->auth.CurrentUser()->id}}));
    // Returns to the account that the fixture registered, so that the name to be refused belongs
    // to somebody else.
    Await(cloud->auth.SignIn("ann@example.com", "correct horse"));

    SkipTour();
    OpenShell();
    PlatformEvents::FireOpenSetNickname(false);
    RunSeconds(1);
    const auto dialog = NicknameDialog();
    dialog->self.GetComponentInChildren<TextField>()->field.SetText("Bea");
    Tap("Save");
    RunUntilShown("That nickname is already in use, please try another");
    // The record keeps its old name until the server has agreed.
    EXPECT_EQ(User().nickname, "Ann");

    // Enter in the field saves too.
    dialog->self.GetComponentInChildren<TextField>()->field.SetText("Cat");
    dialog->self.GetComponentInChildren<TextField>()->field.OnSubmit().Raise();
    RunSeconds(2);
    // A name that is accepted closes the dialog, whereas the refusal before it left the dialog
    // open for another try.
    EXPECT_FALSE(NicknameDialog());
    EXPECT_EQ(User().nickname, "Cat");
    EXPECT_TRUE(Shows("Cat"));
}

TEST_F(ShellTest, ANicknameStoredAfterTheDialogIsGoneStillReachesTheRecord) {
    SkipTour();
    OpenShell();
    PlatformEvents::FireOpenSetNickname(false);
    RunSeconds(1);
    const auto dialog = NicknameDialog();
    int updates = 0;
    const auto counting = PlatformEvents::OnNicknameUpdated.Subscribe([&] { updates++; });
    // Holds the reply long enough for the dialog to be cancelled and gone before the answer comes.
    fault->replyDelay = std::chrono::milliseconds(2000);
    const auto field = dialog->self.GetComponentInChildren<TextField>();
    field->field.SetText("Dee");
    Tap("Save");
    // Changed after the save was sent. The record must end with "Dee", so the name has to be kept
    // from the moment of the tap and not read from the field when the reply arrives.
    field->field.SetText("Something else");
    Tap("Cancel");
    RunSeconds(1);
    EXPECT_FALSE(NicknameDialog());
    fault->replyDelay = {};
    RunSeconds(3);
    EXPECT_EQ(User().nickname, "Dee");
    // The event must fire exactly once even though the dialog that started the save no longer
    // exists.
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace Tessal
