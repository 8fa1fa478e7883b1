#include "engine/input/Pointer.h"
#include "engine/world/Camera.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/views/CameraData.h"
#include "game/core/views/Rays.h"
#include "game/core/views/SafeSelectable.h"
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
    for (const float moved : {0.75f, 1.25f}) {
        Camera::Main().SetPosition({0, 0});
        const Vec2 point = board->tent->self.ScreenPosition();
        Pointer::Press(point);
        RunFrames();
        Camera::Main().SetPosition({moved, 0});
        Pointer::Release(point);
        RunFrames();
        EXPECT_EQ(selections, 1) << moved;
    }
}

TEST_F(ViewsTest, WhatIsLowerOnTheScreenDrawsInFront) {
    EXPECT_GT(board->near.DrawOrder(), board->far.DrawOrder());
}

TEST_F(ViewsTest, TheCameraKeepsItsViewInsideTheBoundary) {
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
    EXPECT_NEAR(board->rays->self.Rotation(), 60, 1);
}

}  // namespace

}  // namespace Tessal
