/*
 * Checks which of several competing scene changes wins, and how notices open, answer and close.
 * The scene tests start one change, overtake it or hold it back, and then look at the active scene
 * and at `mark`, an object that dies with its scene. The notice tests record answers through a
 * subscription and compare them with the taps made. Setting `loadComplete` on the curriculum
 * manager stands for the end of the download in both groups.
 */
#include "game/core/events/CommonEvents.h"
#include "game/core/notices/CurriculumLoadingNotice.h"
#include "game/core/notices/NoConnectionScreen.h"
#include "game/core/scenes/SceneOverlay.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "support/GameTest.h"

namespace Tessal {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SceneChangeTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToTitle();
        // Reveals a reload of the same scene, which the scene's name alone could not show.
        mark = Scenes::Root().AddChild();
    }

    static float CoverAlpha() { return Scenes::FindComponent<SceneOverlay>()->self.Alpha(); }

    /// Goes with the scene.
    SceneObject mark;
};

TEST_F(SceneChangeTest, ARequestDuringALoadIsDropped) {
    App::GoToScene(SceneName::TitleScene);
    // Dropped because the title scene is still loading. The dead mark proves that the first
    // request did go through.
    App::GoToScene(SceneName::Camp);
    RunFrames(3);
    EXPECT_FALSE(mark);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
    // A value without a scene throws from the call itself, before any load.
    EXPECT_THAT([] { App::GoToScene(SceneName{7}); }, testing::ThrowsMessage<std::exception>("No scene with name: 7"));
}

TEST_F(SceneChangeTest, TheCoverStaysUntilTheCurriculumHasLoaded) {
    // With true as the second argument the change waits under an opaque cover until the curriculum
    // is loaded, however long that takes.
    App::StartFadeToScene(SceneName::TitleScene, true);
    RunSeconds(3);
    EXPECT_TRUE(mark);
    EXPECT_EQ(CoverAlpha(), 1);

    App::curriculumManager->loadComplete = true;
    RunSeconds(0.3);
    EXPECT_FALSE(mark);
}

TEST_F(SceneChangeTest, AnotherChangeEndsTheWaitForTheCurriculum) {
    App::StartFadeToScene(SceneName::Camp, true);
    RunSeconds(2);
    App::GoToScene(SceneName::TitleScene);
    RunSeconds(1);
    // The abandoned change to Camp was waiting for this flag and must not wake up now.
    App::curriculumManager->loadComplete = true;
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
}

TEST_F(SceneChangeTest, AFadeOvertakenByAnotherChangeDoesNotGoOn) {
    App::StartFadeToScene(SceneName::Camp, false);
    // Long enough for the fade to be under way, but not for the scene to have changed.
    RunSeconds(0.5);
    App::GoToScene(SceneName::TitleScene);
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
}

TEST_F(SceneChangeTest, AChangeAfterALoadOvertakenByAnotherDoesNotGoOn) {
    const Task<> overtaken = App::GoToSceneAfterLoad(SceneName::Camp, {Delay(2)});
    RunSeconds(0.5);
    App::GoToScene(SceneName::TitleScene);
    // The overtaken task still finishes without an error once its delay is over; it just no longer
    // changes the scene.
    Await(overtaken);
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
}

TEST_F(SceneChangeTest, AfterALoadOnlyIfItSucceeds) {
    const Promise<> failing;
    const Task<> refused = App::GoToSceneAfterLoad(SceneName::TitleScene, {failing.GetTask()});
    failing.Fail(std::make_exception_ptr(std::runtime_error("no")));
    // The failure of the load reaches whoever awaits the change, and the old scene stays.
    EXPECT_THROW(Await(refused), std::runtime_error);
    RunFrames(2);
    EXPECT_TRUE(mark);

    Await(App::GoToSceneAfterLoad(SceneName::TitleScene, {Delay(2)}));
    RunFrames(2);
    EXPECT_FALSE(mark);
}

class NoticeTest : public GameTest {
protected:
    void SetUp() override { LaunchToTitle(); }

    static Ref<Notice> Open(const std::string& id, NoticeButton buttons) {
        const auto notice = Instantiate<Notice>(App::OverlayParent());
        notice->Initialize(id, "Title", "Body", buttons);
        return notice;
    }

    // Declared before `listening`, so it exists before the handler can run and outlives the
    // subscription.
    std::vector<std::pair<std::string, NoticeButton>> answers;
    Subscription listening = CommonEvents::OnNoticeButtonSelect.Subscribe(
        [this](const std::string& id, NoticeButton button) { answers.emplace_back(id, button); });
};

TEST_F(NoticeTest, OneAnswerClosesThemAllAndCountsOnce) {
    const auto kept = Open("kept", NoticeButton::Secondary);
    // Exempts this notice from being closed by an answer, including one given to another notice.
    kept->closeOnAction = false;
    const auto lower = Open("lower", NoticeButton::Both);
    const auto upper = Open("upper", NoticeButton::Primary);
    RunSeconds(0.5);
    // Only the requested buttons remain: Primary has no cancel button and Secondary no confirm
    // button.
    EXPECT_FALSE(upper->cancelButton);
    EXPECT_FALSE(kept->confirmButton);

    Tap(upper->confirmButton);
    // The notice is already closing, so the second tap adds no answer. The lower notice closes
    // too, without giving one of its own.
    Tap(upper->confirmButton);
    RunSeconds(0.6);
    EXPECT_THAT(answers, ElementsAre(Pair("upper", NoticeButton::Primary)));
    EXPECT_FALSE(upper);
    EXPECT_FALSE(lower);
    EXPECT_TRUE(kept);
}

TEST_F(NoticeTest, FailedDownloadsOpenOneScreenAboveTheCover) {
    // Puts the cover up at once, so the tap on "Reload Game" works only if the screen lies above
    // it.
    CommonEvents::FireSceneOverlayFadeIn(0);
    for (int i = 0; i < 3; ++i) CommonEvents::FireRequiredDownloadFail();
    RunSeconds(1);
    const auto screens = Scenes::Root().GetComponentsInChildren<NoConnectionScreen>();
    ASSERT_EQ(screens.size(), 1);

    Tap("Reload Game");
    RunSeconds(1.2);
    EXPECT_FALSE(screens[0]);
}

TEST_F(NoticeTest, TheCurriculumNoticeWaitsForTheCurriculum) {
    Instantiate<CurriculumLoadingNotice>(App::OverlayParent())->Initialize();
    RunSeconds(1);
    // The button is there but does nothing yet, and the notice stays open for the second tap.
    Tap("Continue");
    EXPECT_THAT(answers, IsEmpty());

    App::curriculumManager->loadComplete = true;
    RunFrames();
    Tap("Continue");
    EXPECT_THAT(answers, ElementsAre(Pair("curriculum-loading", NoticeButton::Primary)));
}

}  // namespace

}  // namespace Tessal
