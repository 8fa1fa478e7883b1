/*
 * Checks a new player's first minutes: the intro, the tutorial battle with its popups, the end of
 * that run, and the platform shell opened over the battle. The battle needs two things, a finished
 * intro and a loaded course. Tests either go through both in turn or set the intro's milestone and
 * load the course beforehand to start in the battle. From there they tap through popups or fire
 * the game's events directly and look at the state left behind.
 */
#include "base/Lists.h"
#include "engine/Inspector.h"
#include "game/adventure/run/AdventureState.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/battle/turns/AdrenalineSystem.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/camp/cutscenes/CutsceneController.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/scenes/SceneSwitcher.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/onboarding/newgame/NewGameManager.h"
#include "game/platform/shell/Platform.h"
#include "game/platform/shell/PlatformCanvas.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using namespace testing;
using Milestone = Milestones::Milestone;

class NewGameTest : public StoryTest {
protected:
    // The scene is active before its objects have had a frame to start, so two more are run before
    // a test looks for them.
    void EnterNewGame() {
        App::GoToScene(SceneName::NewGame);
        RunUntil([] { return Scenes::ActiveName() == "NewGame"; });
        RunFrames(2);
    }
    // Kept apart from entering the scene, so that a test can decide whether the course arrives
    // before or after it.
    void LoadCourse() {
        Await(App::save->edu->StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    }
    // Looked up anew at each call and empty when the scene holds none, so it can be used to check
    // that no battle has started.
    static Ref<BattleEncounter> Battle() { return Scenes::FindComponent<BattleEncounter>(); }
    static Ref<CutsceneController> Intro() { return Scenes::FindComponent<CutsceneController>(); }
};

TEST_F(NewGameTest, TheTutorialDeckIsSevenFixedCards) {
    const CardDeck deck = NewGameManager::GetTutorialCardDeck();
    std::vector<int> ids;
    for (const auto& card : deck.cards) ids.push_back(card->id);
    EXPECT_THAT(ids, ElementsAre(0, 0, 0, 3, 1, 1, 1));
}

TEST_F(NewGameTest, TheIntroPlaysOnceAndTheBattleWaitsForTheCourse) {
    EnterNewGame();
    ASSERT_TRUE(Intro());
    Intro()->SkipCutscene();
    RunSeconds(1.5);
    // The intro is over, yet no battle may exist, as its course has not been loaded. Once it has,
    // a fraction of a second must be enough.
    EXPECT_FALSE(Battle());
    LoadCourse();
    RunSeconds(0.15);
    ASSERT_TRUE(Battle());
    EXPECT_EQ(Battle()->battleType, BattleEncounter::BattleType::Tutorial);
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestone::IntroCutsceneComplete));
    ASSERT_TRUE(Story().curAdventure);
    EXPECT_EQ(Story().curAdventure->routeId, -1);

    // Entering a second time finds the milestone set, so the intro is skipped and the battle comes
    // directly.
    EnterNewGame();
    EXPECT_FALSE(Intro());
    RunSeconds(0.5);
    EXPECT_TRUE(Battle());
}

/// Its own opacity times that of everything around it.
float ShownAlpha(SceneObject object) {
    // An object at 0.5 inside a parent at 0.5 gives 0.25. One fully opaque object under a hidden
    // parent gives 0, which its own opacity would not reveal.
    float alpha = 1;
    for (; object; object = object.Parent()) alpha *= object.Alpha();
    return alpha;
}

TEST_F(NewGameTest, TheFirstBattleIsTheIntrosStumpAndShowsTheMeterBeforeItsFinisher) {
    Story().milestones->SetMilestoneComplete(Milestone::IntroCutsceneComplete);
    LoadCourse();
    EnterNewGame();
    RunUntil([] { return Battle() && Battle()->GetBattleManager()->cardSelectPhase->TurnActive(); }, 30);
    // The intro ends as a stump stands up.
    ASSERT_EQ(Battle()->enemies.size(), 1u);
    // Compares addresses: the enemy has to use the shared definition itself, not a copy of it.
    EXPECT_EQ(Battle()->enemies.front().data, &Definitions::Get<EnemyData>("gnarling"));

    const Ref<AdrenalineSystem> meter = Battle()->GetBattleManager()->adrenalineSystem;
    ASSERT_TRUE(meter);
    // The meter exists from the start but is hidden until its own explanation comes up.
    EXPECT_LT(ShownAlpha(meter->self), 0.01f);
    RunUntilShown("In Tessal Saga, you will learn");
    // Six pages: five taps on "Next" and one on "Close". The half second lets a page settle before
    // it is tapped.
    for (int step = 0; step < 6; ++step) {
        RunSeconds(0.5);
        Tap(step < 5 ? "Next" : "Close");
    }
    RunSeconds(1.5);
    // The deck holds a finisher: the meter and what adrenaline is come before any card can be tapped.
    EXPECT_TRUE(Shows("use an ability that deals damage, you'll gain adrenaline"));
    EXPECT_NEAR(ShownAlpha(meter->self), 1, 0.01f);
    // Card selection is already active, so it is the open popup that has to keep this tap from
    // choosing the card.
    const Ref<BattleCardController> card = Battle()->GetBattleManager()->cardSelectPhase->cardControllers.front();
    Tap(card->self);
    EXPECT_FALSE(card->selected);
    for (int step = 0; step < 3; ++step) {
        RunSeconds(0.5);
        Tap(step < 2 ? "Next" : "Close");
    }
    RunSeconds(1.5);
    // The milestone is checked after the second set of pages, and the meter must stay visible once
    // they are closed.
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestone::BattleSystemTutorialComplete));
    EXPECT_NEAR(ShownAlpha(meter->self), 1, 0.01f);
}

TEST_F(NewGameTest, ClosingTheBannerEndsTheRunBeforeTheCamp) {
    Story().milestones->SetMilestoneComplete(Milestone::IntroCutsceneComplete);
    LoadCourse();
    EnterNewGame();
    RunSeconds(0.5);
    ASSERT_TRUE(Story().curAdventure);
    // The run has to be gone as soon as the event returns, with no frame in between.
    CommonEvents::FireBannerScreenEnd();
    EXPECT_FALSE(Story().curAdventure);
    // A repeated event finds no run to end and must do no harm.
    CommonEvents::FireBannerScreenEnd();
    RunSeconds(1.5);
    // Until the camp has its scene, the change of scene says so.
    EXPECT_THAT(errors.Take(), Each(HasSubstr("scenes/Camp.qml")));
}

TEST_F(NewGameTest, TrainingCannotStartFromAShellOverABattle) {
    Story().milestones->SetMilestoneComplete(Milestone::IntroCutsceneComplete);
    LoadCourse();
    EnterNewGame();
    RunSeconds(0.5);
    ASSERT_TRUE(Battle());
    const auto shell = Instantiate<Platform>(App::OverlayParent());
    App::save->user->nickname = "Ann";
    shell->InitializeFromGame(Platform::Page::Home);
    RunSeconds(2);
    EXPECT_TRUE(shell->isGameActive);
    EXPECT_TRUE(Any(Inspector::Look(), [](const auto& seen) { return seen.text == "Finish your battle first"; }));
}

TEST_F(NewGameTest, PlayClosesTheShellBackIntoTheRunningGame) {
    Story().milestones->SetMilestoneComplete(Milestone::IntroCutsceneComplete);
    LoadCourse();
    EnterNewGame();
    App::save->user->nickname = "Ann";
    const auto canvas = Instantiate<PlatformCanvas>(App::OverlayParent());
    int returns = 0;
    const auto counting = PlatformEvents::OnReturnToGame.Subscribe([&] { returns++; });

    PlatformEvents::FireOpenPlatform();
    RunSeconds(1);
    EXPECT_TRUE(canvas->opened);
    // The reference is kept so that the same shell can be checked again later: it turns false once
    // the object is destroyed.
    const auto shell = Scenes::FindComponent<Platform>();
    ASSERT_TRUE(shell);
    // Two choices with no frame between them, as from a double tap. The first closes the canvas at
    // once, so the second must not announce another return. The shell itself may take up to half a
    // second to go.
    PlatformEvents::FireSelectGame(App::assets->StoryData());
    PlatformEvents::FireSelectGame(App::assets->StoryData());
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(canvas->opened);
    RunSeconds(0.5);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(Battle());
}

}  // namespace
}  // namespace Tessal
