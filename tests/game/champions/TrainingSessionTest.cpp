/*
 * Drives training sessions of the champions game over the title scene and checks what they pay,
 * when a round ends and what is shown. In the TrainingSession fixture, Start builds an avatar and
 * a manager, ReachQuestion taps through whatever stands before a question, and Answer fires the
 * answer event and waits for the next question or the end of the round. Handlers subscribed in
 * SetUp keep `asking` and `completions` up to date, and the tests read these together with the
 * live save record. Start has to run before Answer, which needs a session with a question on
 * screen. The label and introduction tests stand apart and use no session.
 */
#include <algorithm>

#include "engine/Inspector.h"
#include "game/champions/record/ChampionsSaveData.h"
#include "game/champions/record/TrainingSaveData.h"
#include "game/champions/training/TrainingManager.h"
#include "game/champions/views/TestLabIntroduction.h"
#include "game/champions/views/TrainingAvatar.h"
#include "game/champions/views/TrainingStreakBar.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/ChampionsEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/learning/questions/QuestionManager.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/platform/games/GameData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TrainingLabels, RangesOfTimesAndCounts) {
    // The edges matter here: 3 still belongs to "1-3" while 3.01 already moves up to "4-6", yet
    // 14.9 stays in "10-14" and only 15 opens the next range.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {0.5f, "1-3"},    {3, "1-3"},    {3.01f, "4-6"}, {10, "7-10"},
        {14.5f, "10-14"}, {14.9f, "10-14"}, {15, "15-19"}, {22, "20-24"},
    };
    for (const auto& [value, label] : cases) EXPECT_EQ(TrainingManager::LoggingLabel(value), label) << value;
}

class TrainingSession : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // Awaited so that no test starts a session while the curriculum is still loading.
        Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        Subscribe(ChampionsEvents::OnTrainingComplete, [this] { ++completions; });
        Subscribe(EduEvents::OnDisplayQuestion,
                  [this](bool, const std::string&, const std::string&, bool) { asking = true; });
    }

    /// A session over the title scene, with a figure of the player to strike with.
    Ref<TrainingManager> Start() {
        // The avatar is initialized with the player's saved look before StartTraining receives it.
        const Ref<TrainingAvatar> avatar = Instantiate<TrainingAvatar>(App::OverlayParent());
        avatar->GetComponent<PlatformAvatar>()->Initialize(App::save->user->avatar, true);
        session = Instantiate<TrainingManager>(App::OverlayParent());
        session->StartTraining(avatar);
        // Start returns only when a question is up, so it does not suit a session that has nothing
        // to ask.
        ReachQuestion();
        return session;
    }

    /// Past the description of a new topic and the review of a new card.
    void ReachQuestion() {
        RunUntil([this] {
            for (const char* button : {"Got it", "Continue"}) {
                // A button can be visible before it takes a tap. The exception is dropped so that
                // the next pass tries again.
                try {
                    if (Shows(button)) Tap(button);
                } catch (const std::exception&) {
                    // Still fading in.
                }
            }
            return asking;
        });
    }

    // Null from the moment Answer clears `asking` until the next display event, so an answered
    // question is not taken for a new one.
    std::shared_ptr<QuestionData> Question() const {
        return asking ? session->self.GetComponentInChildren<QuestionManager>()->curQuestion : nullptr;
    }

    /// Answers the question on screen, and waits until the next one or the end of the round is shown.
    void Answer(bool correct) {
        // Fetched before `asking` is cleared, because Question returns null afterwards.
        const auto asked = Question();
        ASSERT_NE(asked, nullptr);
        // Cleared before the event is fired. Clearing it later could wipe out the news of the next
        // question, and not clearing it would let ReachQuestion stop at once on the old one.
        asking = false;
        EduEvents::FireQuestionAnswered(asked, correct, true);
        RunSeconds(2.5);
        // A finished round waits for a tap on "Next Round", so no question would come to wait for.
        if (!Shows("Round Complete")) ReachQuestion();
    }

    template <class... Args, class Handler>
    void Subscribe(Event<Args...>& event, Handler handler) {
        subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

    // A reference into the current save, so a test can set the starting state through it and read
    // results from it.
    static TrainingSaveData& Record() { return *App::save->champions->trainingData; }

    Ref<TrainingManager> session;
    int completions = 0;
    // Set by the display event and cleared by Answer.
    bool asking = false;
    // Declared last and so destroyed first, before the counters that the handlers write to through
    // `this`.
    std::vector<Subscription> subscriptions;
};

TEST_F(TrainingSession, LootStringsGiveCoinsAndTwiceTheirNumberToTheTotal) {
    Start();
    // The string holds a key and a quantity: "ludo:3" gives 3 coins and raises the total by 3 * 2
    // = 6.
    const auto coins = session->GetLootFromLootString("ludo:3");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->quantity, 3);
    EXPECT_EQ(session->numCurrency, 6);

    // Gives nothing and reports nothing; an error from it would turn up beside the gem message in
    // the Take below.
    EXPECT_FALSE(session->GetLootFromLootString("none:0"));
    EXPECT_FALSE(session->GetLootFromLootString("gem:2"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("No training loot for key: gem")));
    for (const char* malformed : {"ludo:many", "ludo"}) {
        EXPECT_FALSE(session->GetLootFromLootString(malformed));
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("No valid quantity for training loot string: ")));
    }
    // Still the 6 from the first string, so none of the refused ones added to the total.
    EXPECT_EQ(session->numCurrency, 6);
}

TEST_F(TrainingSession, RoundsFollowTheDaysCountAndOnlyARightAnswerEndsOne) {
    // The count already stands where a round ends, so a wrong answer that set off the check for
    // the end would show it here.
    Record().correctAnswersSinceAd = 15;
    Start();
    Answer(false);
    EXPECT_FALSE(Shows("Round Complete"));
    EXPECT_NE(Question(), nullptr);

    // Seven right earlier today: the first round ends after eight more.
    Record().correctAnswersSinceAd = 7;
    // The session follows the record even when it changes after the start: 7 + 7 = 14 does not end
    // the round, and the eighth right answer makes 15.
    for (int right = 0; right < 7; ++right) Answer(true);
    EXPECT_FALSE(Shows("Round Complete"));
    Answer(true);
    EXPECT_TRUE(Shows("Round Complete"));
    EXPECT_EQ(Record().correctAnswersSinceAd, 15);

    Tap("Next Round");
    ReachQuestion();
    EXPECT_FALSE(Shows("Round Complete"));
    EXPECT_EQ(session->correctAnswersThisRound, 0);
}

TEST_F(TrainingSession, TheEndBannerAddsTheSessionsGoldToTheAdventure) {
    // Read before the session starts, so that the last check measures only what came in since.
    const int goldBefore = Story().inventory->GetNumLoot(&Definitions::Get<LootData>("gold"));
    Start();
    Answer(true);  // The record's first loot is a coin, worth two.
    Answer(false);
    session->EndTraining();
    RunSeconds(1);
    EXPECT_TRUE(Shows("Loot Found"));
    EXPECT_EQ(completions, 1);
    // A lower bound: the coin accounts for two, and any further gold passes as well.
    EXPECT_GE(Story().inventory->GetNumLoot(&Definitions::Get<LootData>("gold")), goldBefore + 2);
}

TEST_F(TrainingSession, ASessionWithoutARightAnswerShowsNoBanner) {
    Start();
    Answer(false);
    session->EndTraining();
    RunSeconds(1);
    EXPECT_FALSE(Shows("Continue"));
    // The end of training is announced even when there is no banner to show.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Record().nextLoot, "none:0");
}

TEST_F(TrainingSession, AStaleFocusMovesOnAndAFocusWithNothingToAskEndsTheSession) {
    // An id outside the curriculum. The session has to replace the focus, not merely ask
    // something, which is why the category ids are compared below.
    CurEducationState().SetEducationFocus({987654});
    Start();
    EXPECT_NE(Question(), nullptr);
    EXPECT_NE(CurEducationState().curCategoryIds, std::vector<int>{987654});
    session->EndTraining();
    RunSeconds(1);

    // With no categories and no units left, no focus can yield a question.
    App::curriculumManager->allCategories.clear();
    App::curriculumManager->allUnitData.clear();
    const Ref<TrainingManager> empty = Instantiate<TrainingManager>(App::OverlayParent());
    // Start is not used here, since it would wait for a question that never comes.
    empty->StartTraining(Instantiate<TrainingAvatar>(App::OverlayParent()));
    RunFrames(2);
    EXPECT_FALSE(empty);
    // One completion from the session ended by hand and one from the session that ended itself.
    EXPECT_EQ(completions, 2);
}

TEST_F(TrainingSession, AMissCountsTheBonusDownAStepEveryHalfSecond) {
    Record().multiplierProgress = 200;
    Record().curTrainingStreak = Record().bestTrainingStreak = 7;
    const Ref<TrainingStreakBar> bar = Instantiate<TrainingStreakBar>(App::OverlayParent());
    bar->Initialize();
    RunFrames();
    EXPECT_TRUE(Shows("x3"));

    // The answer is recorded before the event goes out, so listeners find the miss already in the
    // record.
    App::save->champions->RecordTrainingAnswer(false);
    ChampionsEvents::FireTrainingQuestionRecorded(false);
    std::vector<std::string> shown;
    for (int step = 0; step < 3; ++step) {
        RunSeconds(0.5);
        // Samples at 0.5, 1 and 1.5 seconds: x3 falls to x2, then to x1, and stays there. "none"
        // would mean that no bonus was on screen.
        shown.push_back(Shows("x3") ? "x3" : Shows("x2") ? "x2" : Shows("x1") ? "x1" : "none");
    }
    EXPECT_THAT(shown, ElementsAre("x2", "x1", "x1"));
    EXPECT_TRUE(Shows("Streak: 0"));
    EXPECT_TRUE(Shows("Best: 7"));
}

TEST_F(TrainingSession, TheGamesEntryMakesTrainingCurrentAndOpensItsScene) {
    App::assets->GetGame(GameTitle::ChampionsOfOmbervale)->StartGame();
    RunUntil([] { return Scenes::ActiveName() == "ZazaduvazIziv"; });
    EXPECT_EQ(App::save->games->curGameId, static_cast<int>(GameTitle::ChampionsOfOmbervale));
}

using TrainingIntroduction = GameTest;

TEST_F(TrainingIntroduction, WithinTheArenaItEndsOnHowARoundEndsElsewhereOnAButtonAndClosesWithASound) {
    LaunchToTitle();
    std::vector<SfxType> sounds;
    const Subscription listening =
        AudioEvents::OnPlayPlatformSfx.Subscribe([&](SfxType type, float) { sounds.push_back(type); });
    for (const bool inArena : {true, false}) {
        // Emptied on each pass, so that the check at the end sees the sounds of one panel only.
        sounds.clear();
        const auto panel = Instantiate<TestLabIntroduction>("TestLabIntroduction", App::OverlayParent());
        panel->Initialize(inArena);
        RunFrames(2);
        EXPECT_EQ(Shows("Strike fifteen times to break the dummy and finish a round."), inArena);
        EXPECT_EQ(Shows("Got it"), !inArena);
        if (inArena) {
            // The dialog's own close button, which shows a cross and no text.
            const auto seen = Inspector::Look();
            const auto close = std::ranges::find_if(seen, [](const Inspector::Sighting& each) {
                return each.kind == Inspector::Sighting::Kind::Button && each.path.ends_with("closeButton");
            });
            // Stops the test before the end iterator could be dereferenced.
            ASSERT_NE(close, seen.end());
            Tap(close->object);
        } else {
            Tap("Got it");
        }
        RunFrames(2);
        EXPECT_FALSE(panel) << inArena;
        EXPECT_THAT(sounds, ElementsAre(SfxType::Open, SfxType::Close)) << inArena;
    }
}

}  // namespace
}  // namespace Tessal
