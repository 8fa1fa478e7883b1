/*
 * Checks world and interface components on boards made for testing, inside a launched game. Each
 * fixture goes to the title, places its board under the overlay parent and runs two frames before
 * a test looks at it, since sizes, colours and draw order are read as they stand after that. Tests
 * then move the camera, fire events or let time pass and compare the state of the objects. Both
 * boards are registered as components, and their fields find their objects by the names given as
 * strings.
 */
#include "engine/input/Pointer.h"
#include "engine/world/Camera.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/views/CameraData.h"
#include "game/core/views/DynamicScroll.h"
#include "game/core/views/FollowTarget.h"
#include "game/core/views/Rays.h"
#include "game/core/views/SafeSelectable.h"
#include "game/state/hero/HeroSkeleton.h"
#include "support/GameTest.h"

namespace Tessal {

class WorldBoard : public Component {
public:
    Link<CampSelectable> tent{this, "tent"};
    SceneObject near{this, "near"};
    SceneObject far{this, "far"};
    Link<Rays> rays{this, "rays"};
};
TESSAL_COMPONENT(WorldBoard);

/// Pieces that no screen of the game places yet.
class SpareViewsBoard : public Component {
public:
    Link<FollowTarget> follower{this, "follower"};
    SceneObject goal{this, "goal"};
    Link<HeroSkeleton> hero{this, "hero"};
    Image lit{this, "lit"};
    Link<DynamicScroll> list{this, "list"};
    Text half{this, "half"};
    Text capped{this, "capped"};
    Text frozen{this, "frozen"};
    Text fitting{this, "fitting"};
};
TESSAL_COMPONENT(SpareViewsBoard);

namespace {

class ViewsTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToTitle();
        board = Instantiate<WorldBoard>(App::OverlayParent());
        RunFrames(2);
    }

    Ref<WorldBoard> board;
};

TEST_F(ViewsTest, AWorldObjectIgnoresAPressDuringWhichTheCameraMoved) {
    int selections = 0;
    const Subscription counting = board->tent->onSelect.Subscribe([&] { ++selections; });
    // The count stays at 1 through both rounds: a camera shift of 0.75 still selects and adds one,
    // a shift of 1.25 does not. The tolerated movement therefore lies between the two.
    for (const float moved : {0.75f, 1.25f}) {
        Camera::Main().SetPosition({0, 0});
        const Vec2 point = board->tent->self.ScreenPosition();
        Pointer::Press(point);
        RunFrames();
        Camera::Main().SetPosition({moved, 0});
        // Releases at the same screen point as the press, so the camera's movement is the only
        // difference between the rounds.
        Pointer::Release(point);
        RunFrames();
        EXPECT_EQ(selections, 1) << moved;
    }
}

TEST_F(ViewsTest, WhatIsLowerOnTheScreenDrawsInFront) {
    EXPECT_GT(board->near.DrawOrder(), board->far.DrawOrder());
}

TEST_F(ViewsTest, TheCameraKeepsItsViewInsideTheBoundary) {
    // Half the camera's view is 5.4 by 9.6, so x may run from -14.6 to 14.6 and 3 passes
    // unchanged. The boundary is only 10 high, less than the view, so the limits for y cross: the
    // lower is 4.6 and the upper -4.6. A value from below ends at 4.6 and one from above at -4.6,
    // which depends on the order of the comparisons in the clamp.
    const CameraData data{.bottomLeftBoundary = {-20, -5}, .topRightBoundary = {20, 5}};
    const Vec2 low = data.ClampToBoundary({-99, -99}, Camera::Main());
    EXPECT_FLOAT_EQ(low.x, -20 + 5.4f);
    EXPECT_FLOAT_EQ(low.y, -5 + 9.6f);
    EXPECT_FLOAT_EQ(data.ClampToBoundary({3, 99}, Camera::Main()).x, 3);
    EXPECT_FLOAT_EQ(data.ClampToBoundary({3, 99}, Camera::Main()).y, 5 - 9.6f);
}

TEST_F(ViewsTest, SilentRaysStillGrowAndKeepTurning) {
    const Subscription listening = AudioEvents::OnPlaySfx.Subscribe([] { ADD_FAILURE() << "A sound was played"; });
    board->rays->Initialize();
    board->rays->Show(2, 0.5f, 0.5f, true);
    RunSeconds(3);
    EXPECT_EQ(board->rays->self.Scale().x, 2);
    // About 20 degrees for each of the three seconds.
    EXPECT_NEAR(board->rays->self.Rotation(), 60, 1);
}

class SpareViewsTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToTitle();
        board = Instantiate<SpareViewsBoard>(App::OverlayParent());
        RunFrames(2);
    }

    Ref<SpareViewsBoard> board;
};

TEST_F(SpareViewsTest, TextsAreSizedOnceAfterTheFirstLayout) {
    EXPECT_EQ(board->half.FontSize(), 20);
    EXPECT_EQ(board->capped.FontSize(), 18);
    const float fitted = board->frozen.FontSize();
    // Stops here unless the first fit is below 60, because the comparison at the end needs room
    // for the text to grow.
    ASSERT_LT(fitted, 60);
    EXPECT_EQ(board->fitting.FontSize(), fitted);
    // A shorter text would fit at a larger size, but the frozen label keeps the one that it first fitted to.
    for (const Text& text : {board->frozen, board->fitting}) text.SetText("Hi");
    RunFrames(2);
    EXPECT_EQ(board->frozen.FontSize(), fitted);
    EXPECT_GT(board->fitting.FontSize(), fitted);
}

TEST_F(SpareViewsTest, AListIsAsLongAsItsEntriesAndClearingKeepsItsLength) {
    const SceneObject content = board->list->self;
    EXPECT_EQ(content.Size().y, 840);
    EXPECT_EQ(content.Size().x, 600);
    const SceneObject entry = board->list->AddToList("Badge");
    EXPECT_EQ(entry.Parent(), content);
    // One more entry adds 120 to the height. Clearing removes the entries but does not shrink the
    // content again.
    EXPECT_EQ(content.Size().y, 960);
    board->list->ClearList();
    RunFrames();
    EXPECT_EQ(content.ChildCount(), 0);
    EXPECT_EQ(content.Size().y, 960);
}

TEST_F(SpareViewsTest, TheLightIsTheDaysAndFollowsTheClockOnlyUntilItsObjectIsDisabled) {
    // Differs from the ambient colour, so each repaint by the light can be told from a colour that
    // was left alone.
    constexpr Color black{0, 0, 0, 1};
    EXPECT_EQ(board->lit.GetColor(), App::Colors::AmbientDay);
    board->lit.SetColor(black);
    AdventureEvents::FireClockChange();
    EXPECT_EQ(board->lit.GetColor(), App::Colors::AmbientDay);

    board->lit.SetColor(black);
    // Disabling ends the light's interest in the clock and enabling does not restore it, so the
    // next clock change leaves the image black.
    board->lit.SetActive(false);
    board->lit.SetActive(true);
    RunFrames();
    AdventureEvents::FireClockChange();
    EXPECT_EQ(board->lit.GetColor(), black);
}

TEST_F(SpareViewsTest, AFollowerWaitsThenChasesAMovingTargetAndIsGoneOnArrival) {
    EXPECT_EQ(board->hero->skeletonAnimation, board->hero->self);
    const Ref<FollowTarget> follower = board->follower;
    const Vec2 start = follower->self.Position();
    follower->Follow(board->goal, 1, 0.5f);
    // Still within the wait of 0.5 seconds that was passed to Follow(), so the follower must not
    // have moved.
    RunSeconds(0.45);
    EXPECT_EQ(follower->self.Position(), start);

    // At 0.8 seconds the flight has been going for about 0.3. Moving the target now makes it start
    // afresh, so the arrival is due near 1.9 seconds instead of about 1.5.
    RunSeconds(0.35);
    const Vec2 moved = board->goal.Position() + Vec2{0, 4};
    board->goal.SetPosition(moved);
    double seconds = 0.8;
    Vec2 last = follower->self.Position();
    // The follower destroys itself on arrival, which turns the reference false. The limit of 5
    // seconds ends the loop if it never arrives.
    while (follower && seconds < 5) {
        // Read before the frame runs, because afterwards the follower may be gone and its position
        // with it.
        last = follower->self.Position();
        RunFrames();
        seconds += FrameSeconds;
    }
    EXPECT_FALSE(follower);
    // The flight began again from where the target moved to, and took its whole length from there.
    EXPECT_NEAR(seconds, 0.8 + 1.1, 0.1);
    EXPECT_LT((last - moved).Length(), 1);
}

}  // namespace

}  // namespace Tessal
