/*
 * Checks how pictures are drawn, how often they are turned into rasters, and how the assets behind
 * them are loaded and cached. A test sets up an item and reads back the colours of chosen pixels,
 * or compares a counter from before and after some frames. Running frames alone makes no raster
 * while drawing them can, so it matters which of the two a test does.
 */
#include "engine/DrawnTest.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetLoader.h"
#include "engine/draw/Raster.h"
#include "engine/time/FrameTrace.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PaintSurface.h"
#include "engine/widgets/Text.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureTest : public DrawnTest {
protected:
    // The fixture picture is white on its left half and blue on its right, 200 by 100, so four
    // points tell which part is shown and which way round.
    PictureTest() { picture.SetSprite({Fixture("halves")}); }

    /// Left of the middle and right of it, above and then below.
    std::vector<std::string> Quarters() { return ColorsAt({{450, 420}, {550, 420}, {450, 480}, {550, 480}}); }

    Image picture{Find("picture")};
};

TEST_F(PictureTest, IsTintedFilledAndMirrored) {
    EXPECT_EQ(picture.Size(), (Vec2{200, 100}));
    EXPECT_THAT(Quarters(), ElementsAre(White, Blue, White, Blue));
    picture.SetColor({1, 0, 1});
    EXPECT_THAT(Quarters(), ElementsAre("#ff00ff", Blue, "#ff00ff", Blue));
    picture.SetColor({});

    picture.SetFill(0.5f);
    EXPECT_THAT(Quarters(), ElementsAre(White, Black, White, Black));
    picture.Set("fillMode", "Vertical");
    EXPECT_THAT(Quarters(), ElementsAre(Black, Black, White, Blue));
    // Three quarters of a sweep leave out the upper left. Mirroring then swaps white and blue but
    // leaves the gap where it is, so the fill is not mirrored with the picture.
    picture.Set("fillMode", "Radial");
    picture.SetFill(0.75f);
    EXPECT_THAT(Quarters(), ElementsAre(Black, Blue, White, Blue));
    picture.Set("mirror", true);
    EXPECT_THAT(Quarters(), ElementsAre(Black, White, Blue, White));
    picture.SetSprite({});
    EXPECT_THAT(Quarters(), testing::Each(Black));
}

TEST_F(PictureTest, CoversItsItemAsTheModeSays) {
    // The item now spans 400 to 800 both ways. Fit draws 400 by 200 in the middle, so (410, 410)
    // stays black. Tile repeats the 200 by 100 picture: x 550 is 150 into the first tile and blue,
    // x 650 is 50 into the second and white. The point at x 820 lies outside and shows that Cover
    // is clipped.
    picture.SetSize({400, 400});
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Fit", {Black, White, Blue, Black}},
        {"Stretch", {White, White, Blue, Black}},
        {"Cover", {White, White, Blue, Black}},
        {"Tile", {White, Blue, White, Black}},
    };
    for (const auto& [mode, colors] : cases) {
        picture.Set("mode", mode);
        RunSeconds(1);
        EXPECT_EQ(ColorsAt({{410, 410}, {550, 600}, {650, 600}, {820, 600}}), colors) << mode;
    }
}

TEST_F(PictureTest, ABadOneIsReportedOnce) {
    for (const std::string name : {"unclosed", "absent"}) {
        picture.SetSprite({Fixture(name)});
        picture.SetSprite({});
        // Setting the same name again after clearing it must not add a second report; one error
        // per name is expected.
        picture.SetSprite({Fixture(name)});
        EXPECT_THAT(Quarters(), testing::Each(Black));
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(name + ".svg")));
    }
    Sprite sprite;
    EXPECT_NO_THROW(ReadJsonText(R"("icon:broadsword")", sprite));
    EXPECT_THROW(ReadJsonText(R"("icon:no-such-icon")", sprite), FormatError);
}

TEST_F(PictureTest, IsRasterisedOnlyWhenSeenAndSeldomDuringATween) {
    const int before = Raster::MadeCount();
    Text(Find("free")).SetText("Unseen");
    RunFrames(5);
    EXPECT_EQ(Raster::MadeCount(), before);
    Find("free").SetActive(false);
    Find("column").SetOffset({0, 5000});
    picture.SetOffset({5000, 0});
    DrawFrames(5);
    EXPECT_EQ(Raster::MadeCount(), before);

    picture.SetOffset({});
    DrawFrames(1);
    picture.ScaleTo(3, 1);
    DrawFrames(90);
    EXPECT_LE(Raster::MadeCount() - before, 4);
    // At rest the edge between the halves is sharp again.
    EXPECT_THAT(ColorsAt({{498, 450}, {500, 450}}), ElementsAre(White, Blue));

    DrawFrames(2);
    const int draws = engine.DrawCount();
    DrawFrames(10);
    EXPECT_EQ(engine.DrawCount(), draws);

    // Moved, it repaints where it was and where it is, and nothing else.
    picture.SetOffset({10, 0});
    // At three times its size the picture covers 600 by 300 pixels, about 9 percent of a 1080 by
    // 1920 screen, and the move adds a strip of 10.
    DrawFrames(1);
    EXPECT_GT(engine.RepaintedShare(), 0.05);
    EXPECT_LT(engine.RepaintedShare(), 0.15);

    // Shrinking without a pause, it is made again at each halving rather than only once it settles.
    const int beforeShrinking = Raster::MadeCount();
    // From 3 to 0.1 is a factor of 30, just short of five halvings, hence the upper bound.
    picture.ScaleTo(0.1F, 1);
    DrawFrames(55);
    const int whileShrinking = Raster::MadeCount() - beforeShrinking;
    EXPECT_GE(whileShrinking, 2);
    EXPECT_LE(whileShrinking, 5);
}

TEST_F(PictureTest, ATracedFrameTellsWhatItMadeAndHowLongItsDrawingTook) {
    DrawFrames(2);
    FrameTrace::SetOn(true);
    RunFrames();
    Instantiate("DrawnBoard", Scenes::Root());
    Text(Find("free")).SetText("Seen");
    engine.Draw();
    const FrameTrace::Frame traced = engine.TraceOfFrame();
    FrameTrace::SetOn(false);
    EXPECT_THAT(traced.notes, HasSubstr("made DrawnBoard"));
    EXPECT_THAT(traced.notes, HasSubstr("text of 4 letters"));
    EXPECT_GE(traced.rastersMade, 2);
    EXPECT_GT(traced.syncMs, 0);
    EXPECT_GT(traced.renderMs, 0);

    // Off, nothing is noted.
    RunFrames();
    Text(Find("free")).SetText("Unseen");
    engine.Draw();
    EXPECT_EQ(engine.TraceOfFrame().notes, "");
}

TEST_F(PictureTest, TheCacheDropsTheLeastRecentlyUsedUnlessItIsHeld) {
    const auto held = std::make_shared<int>();
    AssetCache::Keep("held", held, AssetCache::BudgetBytes / 2);
    AssetCache::Keep("used", std::make_shared<int>(), AssetCache::BudgetBytes / 2);
    AssetCache::Keep("unused", std::make_shared<int>(), AssetCache::BudgetBytes / 2);
    // The look-up is made for its effect alone: it marks the entry as recently used. Four entries
    // of half the budget are kept, so something must go; held is spared because the test still
    // owns a pointer to it, which leaves unused as the oldest.
    AssetCache::Find<int>("used");
    AssetCache::Keep("new", std::make_shared<int>(), AssetCache::BudgetBytes / 2);

    EXPECT_EQ(AssetCache::Find<int>("held"), held);
    EXPECT_TRUE(AssetCache::Find<int>("used"));
    EXPECT_FALSE(AssetCache::Find<int>("unused"));
    EXPECT_LE(AssetCache::KeptBytes(), AssetCache::BudgetBytes);
}

template <class T>
void ExpectLoad(const Task<Loaded<T>>& load, bool succeeds) {
    // A load must not be done on return, even for an asset that was loaded just before, as the
    // repeated rig below checks.
    EXPECT_FALSE(load.IsDone());
    const Loaded<T> loaded = MainQueue::Wait(load);
    EXPECT_EQ(loaded.status, succeeds ? LoadStatus::Succeeded : LoadStatus::Failed);
    EXPECT_EQ(static_cast<bool>(loaded.asset), succeeds);
    EXPECT_EQ(loaded.handle.IsValid(), succeeds);
}

TEST_F(PictureTest, TheLoaderEndsLaterWithAStatus) {
    ExpectLoad(AssetLoader::LoadSprite("loot/gold"), true);
    ExpectLoad(AssetLoader::LoadSprite(Fixture("halves")), true);
    ExpectLoad(AssetLoader::LoadSprite(Fixture("unclosed")), false);
    ExpectLoad(AssetLoader::LoadRig("creatures/boar"), true);
    ExpectLoad(AssetLoader::LoadRig("creatures/boar"), true);
    ExpectLoad(AssetLoader::LoadRig("creatures/nobody"), false);
    ExpectLoad(AssetLoader::LoadFont("Quicksand Medium"), true);
    ExpectLoad(AssetLoader::LoadFont("Noto Sans CJK SC Bold"), true);
    ExpectLoad(AssetLoader::LoadFont("No Such Face"), false);
}

TEST_F(PictureTest, ASurfaceKeepsStrokesUntilCleared) {
    const PaintSurface surface(Find("surface"));
    const Vec2 middle = surface.ScreenRect().Center();
    Pointer::Press(middle);
    Pointer::Move(middle + Vec2{150, 0});
    Pointer::Release(middle + Vec2{150, 0});
    RunFrames();
    TapAt(middle + Vec2{0, 100});
    // Screen positions count upwards but pixels downwards. With the middle at pixel (200, 1600),
    // the stroke to the right passes (280, 1600), and the tap 100 above it lands at (200, 1500).
    const std::vector<QPoint> points{{280, 1600}, {200, 1500}, {200, 1550}};
    EXPECT_THAT(ColorsAt(points), ElementsAre(Red, Red, Black));
    EXPECT_EQ(surface.StrokeCount(), 2);

    surface.Clear();
    TapAt(middle + Vec2{0, 50});
    EXPECT_THAT(ColorsAt(points), ElementsAre(Black, Black, Red));
}

}  // namespace
}  // namespace Tessal
