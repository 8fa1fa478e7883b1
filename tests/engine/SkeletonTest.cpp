/*
 * Checks a rigged figure by asking which part fills a slot, by sampling the colours drawn at
 * chosen points, and by collecting what its callbacks report while time is run forward. The
 * fixture gives each test a new figure with the puppet rig. The last tests load rigs directly:
 * broken ones written to the data folder, then those in the project's rigs folder.
 */
#include <filesystem>

#include "engine/DrawnTest.h"
#include "engine/world/Skeleton.h"

namespace Tessal {
namespace {

using testing::ElementsAre;

class SkeletonTest : public DrawnTest {
protected:
    SkeletonTest() { figure.SetRig(Rig(Fixture("puppet"))); }

    Skeleton figure{Find("figure")};
};

TEST_F(SkeletonTest, MergesSkinsInTheOrderOfTheFile) {
    EXPECT_EQ(figure.SlotPart("hat"), "");
    // Both capped and crowned fill the hat, and the crown wins though capped comes last in this
    // list. The unknown name is passed over here, while SetSkin throws for it below.
    figure.SetSkins({"crowned", "unknown", "capped"});
    EXPECT_EQ(figure.SlotPart("hat"), "crown");
    figure.SetScale(2);
    EXPECT_EQ(figure.Bounds().min, (Vec2{-100, 0}));
    EXPECT_EQ(figure.Bounds().max, (Vec2{400, 600}));

    // Hiding lasts until the next SetSkin, which puts the body back.
    figure.HideSlot("body");
    EXPECT_EQ(figure.SlotPart("body"), "");
    figure.SetSkin("capped");
    EXPECT_EQ(figure.SlotPart("body"), "body");
    EXPECT_EQ(figure.SlotPart("hat"), "cap");

    // The same slot name is let through for a colour but refused for hiding.
    EXPECT_NO_THROW(figure.SetSlotColor("tail", {}));
    EXPECT_THROW(figure.HideSlot("tail"), std::invalid_argument);
    EXPECT_THROW(figure.SetSkin("unknown"), std::invalid_argument);
    EXPECT_THROW(figure.Play("unknown", false), std::invalid_argument);
}

TEST_F(SkeletonTest, DrawsTintedPartsOnTheirBonesAndReturnsToRest) {
    const std::vector<QPoint> shoulderHandAndRaisedHand{{520, 1050}, {690, 1050}, {600, 870}};
    // Tints multiply: (1, 1, 0) on the slot times (1, 0, 1) on the figure leaves (1, 0, 0), the
    // red expected at the shoulder.
    figure.SetSlotColor("body", {1, 1, 0});
    figure.SetColor({1, 0, 1});
    EXPECT_THAT(ColorsAt(shoulderHandAndRaisedHand), ElementsAre(Red, Blue, Black));

    figure.Play("raise", false);
    RunSeconds(2);
    EXPECT_THAT(ColorsAt(shoulderHandAndRaisedHand), ElementsAre(Black, Black, Blue));
    EXPECT_THAT(ColorsAt({{600, 1150}}), ElementsAre(Black));

    figure.Play("idle", true);
    EXPECT_THAT(ColorsAt(shoulderHandAndRaisedHand), ElementsAre(Black, Black, Blue)) << "it fades from the last pose";
    RunSeconds(0.5);
    EXPECT_THAT(ColorsAt(shoulderHandAndRaisedHand), ElementsAre(Red, Blue, Black));
}

TEST_F(SkeletonTest, ReportsTheEndOfAnAnimationAndOfEachLoop) {
    std::string ends;
    figure.Play("raise", false, Callback(this, [&] { ends += "replaced "; }));
    RunSeconds(0.4);
    // Playing again drops the first callback unheard. This one starts idle from inside the end
    // callback, and "raised" still comes before any "loop", since idle has yet to run once.
    figure.Play("raise", false, Callback(this, [&] {
                    figure.Play("idle", true, Callback(this, [&] { ends += "loop "; }));
                    ends += "raised ";
                }));
    RunSeconds(0.4);
    EXPECT_EQ(ends, "");
    // The expected loops fit the 0.4 + 2.3 = 2.7 seconds for which the figure is active after the
    // second Play.
    figure.SetActive(false);
    RunSeconds(1);
    figure.SetActive(true);
    RunSeconds(2.3);
    EXPECT_EQ(ends, "raised loop loop ");
    EXPECT_EQ(figure.CurrentAnimation(), "idle");
}

TEST_F(SkeletonTest, ABadRigNamesItsFileAndField) {
    const std::string plan = R"("extends": "plans/beast", )";
    // Leaves four braces open for each case to close; the outermost pair is added when the file is
    // written.
    const std::string move = plan + R"("animations": {"a": {"duration": 1, "bones": {"root": {"move": )";
    const std::pair<std::string, std::string> cases[] = {
        {R"("bones": [)", "bad.json"},
        {R"("bone": [])", "bad.json: bone"},
        {R"("extends": "plans/none")", "bad.json: extends"},
        {R"("sheet": "none.svg")", "bad.json: sheet"},
        {R"("bones": [{"name": "a", "parent": "b"}])", "bones[0].parent"},
        {plan + R"("bones": [{"name": "root", "parent": "head"}])", "bones[0].parent"},
        {plan + R"("slots": [{"name": "new"}])", "slots[0]"},
        {plan + R"("skins": {"s": {"head": "#head"}})", "skins.s.head"},
        {move + "[[0, 1]]}}}}", "animations.a.bones.root.move[0]"},
        {move + "[[1, 0, 0], [0, 0, 0]]}}}}", "move[1]"},
        {move + R"([[0, 0, 0, "Wobbly"]]}}}})", "move[0][3]"},
    };
    // A rig's name is its path from the rigs folder without the extension, so this one climbs out
    // of that folder to the data folder.
    const std::string name = std::filesystem::relative(dataFolder.Path() + "/bad", Files::InProject("assets/rigs"));
    for (const auto& [members, place] : cases) {
        Files::Write(dataFolder.Path() + "/bad.json", "{" + members + "}");
        // The braces matter: Rig(name); would declare a variable called name instead of loading
        // the rig.
        EXPECT_THAT([&] { Rig{name}; }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(place))) << members;
    }

    // Set as a property, a missing rig does not throw but is logged, and once only, though two
    // frames are drawn.
    figure.Set("rig", "creatures/nobody");
    DrawFrames(2);
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("nobody.json")));
}

TEST(Rigs, AllLoad) {
    const std::string folder = Files::InProject("assets/rigs");
    const auto paths = Files::List(folder, ".json");
    // With no paths the loop below would pass without loading a rig.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        EXPECT_NO_THROW(Rig{std::filesystem::relative(path, folder).replace_extension().string()}) << path;
    }
}

}  // namespace
}  // namespace Tessal
