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

TEST_F(SwallowedTaps, AFigureDrawnOverAButtonTakesTheTapsOnIt) {
    const SceneObject board = Instantiate("FigureOverButtonBoard", Scenes::Root());
    RunFrames();
    const std::vector<SceneObject> boards = board.Children();
    ASSERT_EQ(boards.size(), 4u);
    const SceneObject yard = boards[0].Children()[0];

    // Only where the figure is drawn over the button's own area, and not over the button's own picture.
    const std::vector<StolenTap> found = FindStolenTaps(board);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].figure, yard.Children()[1]);
    EXPECT_EQ(found[0].button, yard.Children()[0]);
    EXPECT_TRUE(found[0].figure.ScreenRect().Contains(found[0].point));
    EXPECT_TRUE(found[0].button.ScreenRect().Contains(found[0].point));

    // A figure with a button of its own, one that is the button's look beside it, or one drawn under it keeps its taps.
    for (std::size_t shown = 1; shown < boards.size(); ++shown) {
        for (std::size_t i = 0; i < boards.size(); ++i) boards[i].SetActive(i == shown);
        RunFrames();
        EXPECT_THAT(FindStolenTaps(board), testing::IsEmpty()) << shown;
    }
}

}  // namespace
}  // namespace Tessal
