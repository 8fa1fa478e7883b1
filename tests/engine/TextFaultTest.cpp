/*
 * Puts texts into the labels of one board, runs frames so that they are laid out, and compares
 * what the inspector reports with what each label should be able to show. The inspector looks at
 * all labels at once, so the first test fills one at a time and empties it again. The second test
 * reads the laid-out size from the label itself.
 */
#include "engine/Inspector.h"
#include "engine/View.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace Tessal {
namespace {

using testing::HasSubstr;

class TextFaultTest : public EngineTest {
protected:
    SceneObject board = Instantiate("TextFitBoard", Scenes::Root());

    /// Gives the label that text, and says what the check finds wrong with it, or "" when nothing.
    std::string FaultOf(std::string_view label, std::string_view text) {
        const Text shown(FindBelow(board, label));
        shown.SetText(text);
        RunFrames();
        std::string faults;
        for (const Inspector::TextFault& one : Inspector::TextFaults()) {
            EXPECT_EQ(one.templateName, "TextFitBoard");
            EXPECT_EQ(one.text, text);
            // Keeps only the label's own name from its path. Without a slash, rfind gives npos,
            // and adding 1 wraps to 0, which keeps the whole path.
            faults += one.path.substr(one.path.rfind('/') + 1) + " " + one.fault;
        }
        // A text left here could be reported in the next call too, and fail its check that each
        // fault has the text just set.
        shown.SetText("");
        return faults;
    }

    static SceneObject FindBelow(const SceneObject& parent, std::string_view name) {
        for (const SceneObject& child : parent.Children()) {
            // Searches depth first, taking a child before anything below it. An empty object
            // counts as false, so a branch without the name lets the search go on.
            if (const SceneObject found = child.Name() == name ? child : FindBelow(child, name)) return found;
        }
        return {};
    }
};

TEST_F(TextFaultTest, FindsTextsThatAreNotWhollyShown) {
    const std::string longText = "Words enough to need many more lines than this box has room for";
    EXPECT_EQ(FaultOf("fitted", longText), "");
    EXPECT_THAT(FaultOf("stubborn", longText), HasSubstr("stubborn is "));
    EXPECT_THAT(FaultOf("stubborn", longText), HasSubstr("at size 50.0, in a box of 400 × 100"));
    EXPECT_EQ(FaultOf("stubborn", "Short"), "");
    EXPECT_EQ(FaultOf("loose", "Two"), "");
    EXPECT_THAT(FaultOf("loose", "Too wide for the card"), HasSubstr("loose runs"));
    EXPECT_THAT(FaultOf("loose", "Too wide for the card"), HasSubstr("out of card"));
    EXPECT_EQ(FaultOf("faded", longText), "");
    EXPECT_EQ(FaultOf("cut", "Short"), "");
    // The same text is a fault in this label but not in the two after it.
    EXPECT_THAT(FaultOf("cut", "Longer than the window"), HasSubstr("cut is cut off by window"));
    EXPECT_EQ(FaultOf("running", "Longer than the window"), "");
    EXPECT_EQ(FaultOf("listed", "Longer than the window"), "");
}

TEST_F(TextFaultTest, TellsTheSizeOfTheTextAsItIsLaidOut) {
    const SceneObject fitted = FindBelow(board, "fitted");
    Text(fitted).SetText("Words enough to need many more lines than this box has room for");
    RunFrames();
    EXPECT_LT(fitted.Number("fittedSize"), 60);
    EXPECT_LE(fitted.Number("contentHeight"), 100.5);
    // The lower bound catches a text shrunk much further than the box needs; the upper ones allow
    // half a unit over.
    EXPECT_GT(fitted.Number("contentHeight"), 50);
    EXPECT_LE(fitted.Number("contentWidth"), 400.5);
}

}  // namespace
}  // namespace Tessal
