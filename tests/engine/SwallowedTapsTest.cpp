#include "engine/input/SwallowedTaps.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Tessal {
namespace {

class SwallowedTaps : public EngineTest {};

TEST_F(SwallowedTaps, OnlyASurfaceBesideAFullScreenButtonKeepsItsTaps) {
    const SceneObject board = Instantiate("TapAnywhereBoard", Scenes::Root());
    RunFrames();
    const std::vector<SceneObject> boards = board.Children();
    ASSERT_EQ(boards.size(), 3u);
    const SceneObject& beside = boards[0];
    const SceneObject& inside = boards[1];
    const SceneObject& overControl = boards[2];

    const std::vector<SwallowedTap> found = FindSwallowedTaps(board);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].button, beside.Children()[0]);
    EXPECT_EQ(found[0].cover, beside.Children()[1]);
    EXPECT_TRUE(found[0].cover.ScreenRect().Contains(found[0].point));

    // Inside the button, or inside a control laid over it, the surface passes the tap on.
    for (const SceneObject& shown : {inside, overControl}) {
        beside.SetActive(false);
        inside.SetActive(shown == inside);
        overControl.SetActive(shown == overControl);
        RunFrames();
        EXPECT_THAT(FindSwallowedTaps(board), testing::IsEmpty()) << shown.Name();
    }
}

}  // namespace
}  // namespace Tessal
