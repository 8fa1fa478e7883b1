/*
 * Opens the account, profile, language and update pages over a prepared story and checks what they
 * show, what they store and how they bear failing or slow requests. Most tests put a page under
 * the overlay parent, act on it by its visible texts and then read App's save data, the scene or
 * events caught by a subscription. Network trouble is set on the shared fault object, narrowed by
 * route where only one request should suffer, and the errors it causes are collected with
 * errors.Take(). The later fixture works on a board of spare rows that its tests fill with levels
 * and languages.
 */
#include <nlohmann/json.hpp>

#include "base/Definition.h"
#include "base/Strings.h"
#include "cloud/transport/FaultyTransport.h"
#include "engine/Inspector.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/controls/ToggleButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/platform/avatar/GearOption.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/ChallengePage.h"
#include "game/platform/games/GameData.h"
#include "game/platform/home/HomeWidgets.h"
#include "game/platform/language/LanguagePage.h"
#include "game/platform/profile/LongStatContainer.h"
#include "game/platform/profile/PlayerCardMenu.h"
#include "game/platform/profile/PlayerProfile.h"
#include "game/platform/settings/SettingsPage.h"
#include "game/platform/starpass/StarPassMenu.h"
#include "game/platform/update/GameUpdateMenu.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class AccountPagesTest : public StoryTest {
protected:
    // Throws when no button bears the text, so that a missing button is not mistaken for a
    // disabled one.
    static bool Interactable(std::string_view text) {
        for (const auto& seen : Inspector::Look()) {
            if (seen.kind == Inspector::Sighting::Kind::Button && seen.text == text) return seen.interactable;
        }
        throw std::runtime_error("No control " + std::string(text));
    }
    Ref<SettingsPage> OpenSettings() {
        const auto page = Instantiate<SettingsPage>("SettingsPage", App::OverlayParent());
        page->Initialize();
        RunFrames(2);
        return page;
    }
    /// As the settings' button opens it.
    Ref<DeleteAccountMenu> OpenDeletion() {
        // The dialog hangs under a settings page opened for it, so tests can tell whether closing
        // one leaves the other.
        const auto dialog = Instantiate<DeleteAccountMenu>("DeleteAccountMenu", OpenSettings()->self);
        RunFrames(2);
        return dialog;
    }
};

TEST_F(AccountPagesTest, SettingsShowTheStoredStateAndTheMusicSwitchTurnsAnyVolumeOff) {
    // A volume just above zero has to read as switched on. Switching off stores 0, and switching
    // on again stores the maximum, not the earlier 0.05.
    App::save->games->curBgmVolume = 0.05f;
    App::save->games->casualModeOn = true;
    // Cleared first, so that the save taken below can only have been asked for by the page.
    App::save->saveGame = false;
    OpenSettings();
    // Showing the choices writes them back as they were.
    EXPECT_TRUE(App::save->games->casualModeOn);
    EXPECT_TRUE(TakeGameSave());

    const auto music = Scenes::FindComponent<SettingsPage>()->self.GetComponentsInChildren<ToggleButton>().at(0);
    EXPECT_TRUE(music->selected);
    Tap(music->self);
    EXPECT_EQ(App::save->games->curBgmVolume, 0);
    Tap(music->self);
    EXPECT_EQ(App::save->games->curBgmVolume, GameSaveData::MaxBgmVolume);
    EXPECT_TRUE(TakeGameSave());
}

TEST_F(AccountPagesTest, DeletionOnlyAfterTheDisclaimerAndOnceForTwoTaps) {
    const auto dialog = OpenDeletion();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Interactable("Delete"));
    // Three taps in all: ticked, unticked and ticked again, so the button has to follow the box
    // both ways and ends up enabled for the deletion.
    Tap("I understand");
    EXPECT_TRUE(Interactable("Delete"));
    Tap("I understand");
    EXPECT_FALSE(Interactable("Delete"));
    Tap("I understand");

    *fault = {.replyDelay = 1s, .route = "/v1/functions/players-deletePlayer"};
    Tap("Delete");
    // Arrives while the reply to the tap is still held back, so the dialog itself has to drop the
    // second request.
    dialog->DeleteAccount();
    RunSeconds(0.5);
    fault->replyDelay = {};
    RunUntil([] { return !App::save->signedIn; });
    // The second call would have found no account and failed.
    RunSeconds(1);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(AccountPagesTest, ADeletionThatEndsAfterItsDialogIsGoneStillSignsOut) {
    const auto dialog = OpenDeletion();
    Tap("I understand");
    *fault = {.replyDelay = 1s, .route = "/v1/functions/players-deletePlayer"};
    Tap("Delete");
    RunFrames(2);
    // Two frames after the tap the reply is still up to a second away. Both the dialog and the
    // page beneath it are closed by then, so what follows the reply, signing out and going to the
    // title, may not depend on either.
    dialog->Close();
    Scenes::FindComponent<SettingsPage>()->Close();
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindComponent<DeleteAccountMenu>());
    RunUntil([] { return !App::save->signedIn; });
    RunUntil([] { return Scenes::ActiveName() == "TitleScene"; });
}

TEST_F(AccountPagesTest, AFailedDeletionClosesTheDialogAndKeepsThePlayer) {
    OpenDeletion();
    Tap("I understand");
    *fault = {.effect = NetworkFault::Fail, .route = "/v1/functions/players-deletePlayer"};
    Tap("Delete");
    RunSeconds(2);
    // Only the dialog goes; the settings page under it, the sign-in and the player stay, and the
    // failure is reported once.
    EXPECT_FALSE(Scenes::FindComponent<DeleteAccountMenu>());
    EXPECT_TRUE(Scenes::FindComponent<SettingsPage>());
    EXPECT_TRUE(App::save->signedIn);
    EXPECT_EQ(errors.Take().size(), 1);
}

TEST_F(AccountPagesTest, ALanguageWhoseRecordsCannotBeReadLeavesThePreviousOneCurrent) {
    EducationSaveData& education = CurEducation();
    // Kept to show that a refused switch puts back, or never replaces, the state in use and not
    // just the language's id.
    const auto state = education.curState;
    bool overlay = false;
    // Holds the last value sent, so it ends up false both when the loading screen was never raised
    // and when it was taken down again.
    const auto watching = PlatformEvents::OnSetLoadingScreen.Subscribe([&](bool shown) { overlay = shown; });
    int changes = 0;
    const auto counting = PlatformEvents::OnLanguageChangeComplete.Subscribe([&] { changes++; });

    *fault = {.effect = NetworkFault::Fail, .route = "/v1/documents"};
    Await(LanguageCard::SwitchLanguage(1));
    *fault = {};
    EXPECT_EQ(education.curLanguagePairId, 0);
    EXPECT_EQ(education.curState, state);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(errors.Take(), Contains(HasSubstr("Could not switch to language pair 1")));

    // The same switch with the fault lifted: the failed attempt must not stand in its way. The
    // count of 1 also shows that only the successful one announced a change.
    Await(LanguageCard::SwitchLanguage(1));
    EXPECT_EQ(education.curLanguagePairId, 1);
    EXPECT_EQ(changes, 1);
}

// The count starts after a second and takes one and a half for the rest, each tick timed from the start.
TEST_F(AccountPagesTest, ACountingStatReachesItsTargetOnTime) {
    // With n = to - from, the last tick falls at 1 + 1.5 * (n - 1) / n seconds. From 7 to 11 n is
    // 4, which gives 2.125; for 10 steps it is 1 + 1.35 and for 100 it is 1 + 1.485. Equal ends
    // make no tick at all.
    const struct {
        int from, to;
        double lastTick;
    } cases[] = {{7, 11, 1 + 1.5 * 3 / 4}, {0, 10, 2.35}, {0, 100, 2.485}, {5, 5, 0}};
    for (const auto& [from, to, lastTick] : cases) {
        const auto stat = Instantiate<LongStatContainer>("LongStatContainer", App::OverlayParent());
        int ticks = 0;
        const auto sounds =
            AudioEvents::OnPlayPlatformSfx.Subscribe([&](SfxType type, float) { ticks += type == SfxType::Next; });
        const double start = Time::Now();
        // Takes the target before the starting value, the reverse of the order in the cases.
        stat->Initialize(to, from, true);
        RunUntil([&] { return ticks == to - from; });
        const double took = Time::Now() - start;
        // Goes on for a second past the last tick, so that a count running beyond its target would
        // be heard.
        RunSeconds(1);
        EXPECT_EQ(ticks, to - from);
        EXPECT_TRUE(Shows(std::to_string(to))) << from;
        // Taken away before the next case, whose Shows() would otherwise search this stat's text
        // too.
        stat->Destroy();
        if (from == to) continue;
        // A tick is only noticed in the first frame at or after its due time, so it may be late by
        // less than one frame. The small allowance below is for rounding.
        EXPECT_GE(took, lastTick - 1e-6) << from << " to " << to;
        EXPECT_LT(took, lastTick + FrameSeconds) << from << " to " << to;
    }
}

TEST_F(AccountPagesTest, TheProfilePassesOverEntriesThatNameNothingKnown) {
    auto user = std::make_shared<UserSaveData>();
    // Of the flash card entries only "0" and "1" make a badge: "2" has nothing completed, "abc" is
    // no number and 77 is no known language pair. Of the rankings only "0" does.
    user->InitializeFromState("someone",
                              {{"dateRegistered", "2026-03-01"},
                               {"numCompletedFlashCards", {{"0", 5}, {"1", 7}, {"2", 0}, {"abc", 9}, {"77", 3}}},
                               {"rankings", {{"x", 1}, {"-5", 2}, {"0", 1}}}});
    user->challengeStars[ChallengeManager::CurChallenge()] = 12;
    const auto profile = Instantiate<PlayerProfile>("PlayerProfile", App::OverlayParent());
    profile->Initialize(user);
    RunFrames(1);
    // Whatever was reported for the passed-over entries is dropped here; the test checks only what
    // is shown.
    errors.Take();

    const auto languages = profile->self.GetComponentsInChildren<LanguageProgressBadge>();
    ASSERT_EQ(languages.size(), 2);
    // The language with more completed cards comes first, so 7 stands before 5 although its key
    // comes later.
    EXPECT_EQ(languages[0]->NumCompleted(), 7);
    EXPECT_EQ(languages[1]->NumCompleted(), 5);
    EXPECT_EQ(profile->self.GetComponentsInChildren<PlayerCardBadge>().size(), 1);

    // The current challenge is shown on the rank card, at the record's own stars.
    const auto cards = profile->self.GetComponentsInChildren<ChallengeTierWidget>();
    ASSERT_EQ(cards.size(), 1);
    // The stars come from the record handed to Initialize(), not from the signed-in player's.
    EXPECT_EQ(cards[0]->curStars, 12);
    EXPECT_EQ(cards[0]->curRank, App::challengeManager->GetRank(12));
}

// The rank card holds the month's stars, beside the total by the name: it says which month, and once the month's
// challenge is over it says that no more stars count.
TEST_F(AccountPagesTest, TheProfilesRankCardIsTheMonthsAndFinalOnceItsChallengeIsOver) {
    const struct {
        DateTime now;
        std::string remaining;
    } cases[] = {
        {DateTime(DateTime::Zone::Utc, 2026, 3, 25, 10), "3 more stars to advance"},
        {DateTime(DateTime::Zone::Utc, 2026, 3, 26, 10), "This is your final rank"},
    };
    for (const auto& test : cases) {
        // Set before the record is built, so that the key from CurChallenge() and the profile's
        // texts belong to the same day.
        WallClock::Set(test.now);
        auto user = std::make_shared<UserSaveData>();
        user->InitializeFromState("someone", {{"dateRegistered", "2026-03-01"}, {"stars", 7}});
        // Two stars with three more to advance puts the next rank at five. The total of 7 is
        // already past that, so a card that counted the total by mistake would show another text.
        user->challengeStars[ChallengeManager::CurChallenge()] = 2;
        const auto profile = Instantiate<PlayerProfile>("PlayerProfile", App::OverlayParent());
        profile->Initialize(user);
        RunFrames(1);
        EXPECT_TRUE(Shows("March Challenge")) << test.remaining;
        EXPECT_TRUE(Shows(test.remaining));
        EXPECT_FALSE(
            Shows(test.remaining == "This is your final rank" ? "3 more stars to advance" : "This is your final rank"));
        // Destroyed with a frame to spare, as the next case checks that this case's text is not on
        // screen.
        profile->self.Destroy();
        RunFrames(1);
    }
}

TEST_F(AccountPagesTest, ACardIsReadOnlyForAnIdThatNamesAUserDocument) {
    // Three ids that give no user: an empty one, one that goes on into a path below the player's
    // own document, and a plain one that nobody has. Each comes back as an empty result.
    EXPECT_FALSE(Await(PlayerCardMenu::LoadUser("")));
    EXPECT_FALSE(Await(PlayerCardMenu::LoadUser(App::UserId() + "/games/tessal_saga")));
    EXPECT_FALSE(Await(PlayerCardMenu::LoadUser("nobody-at-all")));
    const auto own = Await(PlayerCardMenu::LoadUser(App::UserId()));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->dateRegistered, App::save->user->dateRegistered);
}

TEST_F(AccountPagesTest, ACardThatCannotBeReadShowsOnlyItsIndicatorAndStillCloses) {
    // Gives the read three seconds to come to nothing, checks that no part of the card was filled
    // in and then closes it by hand. The button is found by the end of its path because it is not
    // looked up by a text.
    const auto tapClose = [this] {
        RunSeconds(3);
        EXPECT_FALSE(Shows("Challenge Badges"));
        for (const auto& seen : Inspector::Look()) {
            if (!seen.reachable || !seen.interactable || !seen.path.ends_with("closeButton")) continue;
            Pointer::Press(seen.point);
            Pointer::Release(seen.point);
        }
        RunSeconds(1);
    };
    const auto menu = Instantiate<PlayerCardMenu>("PlayerCardMenu", App::OverlayParent());
    menu->Initialize("nobody-at-all");
    tapClose();
    // A Ref turns false once its component is destroyed, so this shows that the menu has gone even
    // though the variable remains.
    EXPECT_FALSE(menu);
    const auto card = Instantiate<PlayerCard>("PlayerCard", App::OverlayParent());
    card->InitializeWithId("nobody-at-all");
    tapClose();
    EXPECT_FALSE(card);
}

TEST_F(AccountPagesTest, TheAgeOfAnAccountIsCountedInWholeDays) {
    const DateTime now(DateTime::Zone::Local, 2026, 3, 10, 12);
    // Days are counted by the calendar, not in hours: at noon, yesterday's date is 1 day ago. From
    // 28 February to 10 March is 10 days, as that February has 28. A date still to come and a text
    // that is no date both give an empty line.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-10", "Registered today"},
        {"2026-03-09", "Registered 1 day ago"},
        {"2026-02-28", "Registered 10 days ago"},
        {"2026-03-12", ""},
        {"not a date", ""},
    };
    for (const auto& [registered, shown] : cases)
        EXPECT_EQ(PlayerCard::RegistrationAge(registered, now), shown) << registered;
}

TEST_F(AccountPagesTest, TheStandAloneCardShowsAPlayerReadByIdOrGivenAndSlidesAwayWhenClosed) {
    const auto card = Instantiate<PlayerCard>("PlayerCard", App::OverlayParent());
    card->InitializeWithId(App::UserId());
    // The card reads the player by id, so its texts come only after the reply.
    RunUntilShown("Registered today");
    EXPECT_TRUE(Shows("Unknown"));  // no nickname chosen yet
    EXPECT_TRUE(Shows(PlayerProfile::CurChallengeTitle()));

    auto other = std::make_shared<UserSaveData>();
    other->InitializeFromState("someone", {{"nickname", "Wren"}, {"stars", 41}, {"dateRegistered", "2020-01-01"}});
    other->challengeStars[ChallengeManager::CurChallenge()] = 7;
    // Replaces the shown player with a record already in hand; two frames are enough because
    // nothing has to be fetched.
    card->SetCardData(other);
    RunFrames(2);
    EXPECT_TRUE(Shows("Wren"));
    EXPECT_TRUE(Shows("41"));
    // Only the end of the line is checked, since the number of days depends on the clock.
    EXPECT_TRUE(Shows("days ago"));

    // Closing takes time: the card slides out first and is gone within the second that follows.
    card->Close();
    RunSeconds(1);
    EXPECT_FALSE(Scenes::FindComponent<PlayerCard>());
}

TEST_F(AccountPagesTest, TheUpdateGrantsTheGearOfHeldRecipesAndOpensTheCustomizerByLevel) {
    const auto& shield = Definitions::Get<RecipeLootData>("recipe-carapavise");
    Story().inventory->AddGenericLoot({{&shield, 1}});
    // The recipe, the version and the level are all set before the menu is made, so that it finds
    // a player who has yet to receive the update.
    App::save->user->lastVersion = 0;
    PreparedAccount::ReachLevel(5);
    std::vector<bool> opened;
    const auto watching =
        PlatformEvents::OnOpenAvatarCustomization.Subscribe([&](bool gear) { opened.push_back(gear); });

    const auto menu = Instantiate<GameUpdateMenu>("GameUpdateMenu", App::OverlayParent());
    RunFrames(2);
    EXPECT_FALSE(Interactable("Back"));
    menu->Next();
    RunFrames(1);
    EXPECT_TRUE(Interactable("Back"));
    menu->Next();
    // The first two taps on Next only turn pages; the third leaves the menu and opens the
    // customizer, once, with true at this level.
    EXPECT_TRUE(opened.empty());
    menu->Next();
    EXPECT_THAT(opened, ElementsAre(true));
    // The player held only the recipe; the update adds the item that the recipe makes.
    EXPECT_TRUE(App::save->inventory->HasItem(shield.reward));
    EXPECT_NE(App::save->user->lastVersion, 0);
}

class SpareRowsTest : public StoryTest {
protected:
    void SetUp() override {
        // The base's set-up has to come first, as the course and the overlay parent used below
        // belong to the game it starts.
        StoryTest::SetUp();
        Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        board = Instantiate("SpareSettingsRows", App::OverlayParent());
        RunFrames(2);
    }

    // Its radio buttons come in a fixed order that the tests index: 0 and 1 are the difficulty
    // rows, 2 and 3 the language rows.
    SceneObject board;
};

TEST_F(SpareRowsTest, ADifficultyRowDescribesItsLevelAndOnlyItsOwnTapChoosesIt) {
    const auto rows = board.GetComponentsInChildren<DifficultyButton>();
    const auto radios = board.GetComponentsInChildren<RadioButton>();
    // Taken by reference, because the rows are given pointers to these elements and a local copy
    // would hand them other objects.
    const std::vector<DifficultyData>& levels = App::CurLanguagePairData()->difficulties;
    ASSERT_GE(levels.size(), 2u);
    ASSERT_NE(levels[0].id, levels[1].id);
    rows.at(0)->Initialize(&levels[0]);
    rows.at(1)->Initialize(&levels[1]);
    RunFrames();
    EXPECT_TRUE(Shows(levels[1].difficultyName));
    EXPECT_TRUE(Shows(fmt::format("At most {} flash cards at a time", levels[1].maxCardsToFocusOn)));
    EXPECT_TRUE(Shows(
        fmt::format("At least {} attempts before a flash card can be mastered", levels[1].minQuestionsToComplete)));

    CurEducation().SetDifficulty(levels[0].id, false);
    // Select(true) marks a row without announcing it, and the second call announces a choice but
    // in the languages' group. Neither may change the difficulty.
    radios.at(1)->Select(true);
    radios.at(2)->Select(false);
    EXPECT_EQ(CurEducationState().difficultyId, levels[0].id) << "A silent choice, or another group's";
    // Puts the mark back on the first row, so that the tap on the second is a real change. The
    // save flag is then cleared so that only the tap can set it.
    radios.at(0)->Select(true);
    App::save->saveEdu = false;
    Tap("Second level");
    EXPECT_EQ(CurEducationState().difficultyId, levels[1].id);
    EXPECT_TRUE(App::save->saveEdu);
}

TEST_F(SpareRowsTest, ChoosingALanguageHoldsEveryRowUntilItsCourseHasLoaded) {
    const auto rows = board.GetComponentsInChildren<LanguageButton>();
    const auto radios = board.GetComponentsInChildren<RadioButton>();
    const LanguagePairData* spanish = App::assets->GetLanguagePair(0);
    const LanguagePairData* mandarin = App::assets->GetLanguagePair(2);
    rows.at(0)->Initialize(spanish);
    rows.at(1)->Initialize(mandarin);
    RunFrames();
    EXPECT_TRUE(Shows("Mandarin"));
    // The flag is the last child of its row. The same image serves as the loading sign, so the
    // test watches its sprite and its rotation.
    const Image flag{rows.at(1)->self.Children().back()};
    EXPECT_EQ(flag.GetSprite(), mandarin->icon);

    // Slows the requests enough for the loading state to be seen: the checks come two frames, and
    // then a further 0.2 seconds, after the tap.
    fault->delay = std::chrono::milliseconds(300);
    Tap("Second language");
    RunFrames(2);
    // Both rows are held, not just the chosen one, so no second switch can start during the first.
    EXPECT_FALSE(radios.at(2)->button.IsInteractable());
    EXPECT_FALSE(radios.at(3)->button.IsInteractable());
    EXPECT_EQ(flag.GetSprite().name, "ui/refresh");
    RunSeconds(0.2);
    EXPECT_NE(flag.Rotation(), 0) << "It spins while the course loads";

    // Waits for the id as well as the course, because the course loaded in SetUp() could satisfy
    // loadComplete before the switch has begun.
    RunUntil([] { return CurEducation().curLanguagePairId == 2 && App::curriculumManager->loadComplete; });
    RunFrames(2);
    EXPECT_TRUE(radios.at(2)->button.IsInteractable());
    EXPECT_EQ(flag.GetSprite(), mandarin->icon);
    // The spin has to be undone along with the sprite, or the flag would stay tilted.
    EXPECT_EQ(flag.Rotation(), 0);
}

TEST_F(SpareRowsTest, AGameTileShowsItsGameAndTakesOnlyTheFirstChoice) {
    const GameData& game = Definitions::Get<GameData>("more-to-come");
    EXPECT_TRUE(Shows(Strings::ToUpper(game.GameName())));
    EXPECT_TRUE(Shows(game.GameDescription()));
    std::vector<const GameData*> chosen;
    const Subscription choosing =
        PlatformEvents::OnSelectGame.Subscribe([&](const GameData* data) { chosen.push_back(data); });
    Tap("Game");
    Tap("Game");
    // Two taps make one entry, and it is the very definition object, as the comparison is between
    // pointers.
    EXPECT_THAT(chosen, testing::ElementsAre(&game));

    Tap("Season pass");
    RunFrames(2);
    EXPECT_TRUE(Scenes::FindComponent<StarPassMenu>());
    EXPECT_TRUE(Shows(fmt::format("Level {}", App::AdventurerLevel())));
}

}  // namespace
}  // namespace Tessal
