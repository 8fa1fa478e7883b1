/*
 * Checks text from markup to pixels: parsing into styled letters, measuring, fitting a size and
 * revealing letter by letter. The parser tests work on bare strings, the rest on a drawn scene
 * whose items are found by name. The typewriter writes into the same item that the tests measure
 * and photograph, and its handlers leave marks in a shared string, so the order of events can be
 * compared as text.
 */
#include "engine/DrawnTest.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Typewriter.h"

namespace Tessal {
namespace {

// Known tags vanish whatever their case, even when nothing is open for them to close, while an
// unknown tag or a bad value stays as plain text: <sprite=3> disappears but <sprite=x> is shown.
// Escaped text must come back letter for letter.
TEST(RichText, ShowsWhatIsNoTag) {
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</B><i><u>b", "ab"},
        {"</b></color>a", "a"},
        {"<color=#f00>a<color #00ff00>b<#0000ff80>c<color=\"#fff\">d", "abcd"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<big>a<color=nope><sprite=x><>b<", "<big>a<color=nope><sprite=x><>b<"},
        {"a<sprite=3>\r\nb", "a\nb"},
        {"<b>" + EscapeRichText("<i>me<lt>") + "</b>", "<i>me<lt>"},
    };
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(RichText::Parse(QString::fromStdString(source)).Shown().toStdString(), shown) << source;
    }
}

TEST(RichText, NestsAndOverlapsStyles) {
    const auto letters =
        RichText::Parse("</b><#f00><wave>a<b><#00f><shake>b</wave></color>c</b></shake></color>👍🏽").letters;
    // The emoji and its skin tone are two code points but count as one letter. The check must stop
    // the test here, since the lines below index four letters.
    ASSERT_EQ(letters.size(), 4U);
    EXPECT_EQ(letters[0].style, (TextStyle{.wave = true, .color = 0xffff0000}));
    EXPECT_EQ(letters[1].style, (TextStyle{.bold = true, .wave = true, .shake = true, .color = 0xff0000ff}));
    // Styles end independently of the order they began in: closing the wave leaves the later bold
    // and shake on, and closing blue brings back the red that was open around it.
    EXPECT_EQ(letters[2].style, (TextStyle{.bold = true, .shake = true, .color = 0xffff0000}));
    EXPECT_EQ(letters[3].style, TextStyle{});
}

class LabelTest : public DrawnTest {
protected:
    LabelTest() {
        typewriter.OnStart(this, [this] { calls += '['; });
        typewriter.OnLetter(this, [this] { calls += '.'; });
        typewriter.OnComplete(this, [this] { calls += ']'; });
    }

    Text free{Find("free")};
    Typewriter typewriter{free};
    std::string calls;
};

TEST_F(LabelTest, TakesTheSizeOfItsTextAndWrapsInALayout) {
    const auto widthOf = [&](auto set, std::string_view text) {
        (free.*set)(text);
        Scenes::ForceLayout();
        return free.Size().x;
    };
    using Set = void (Text::*)(std::string_view) const;
    const float plain = widthOf(Set{&Text::SetText}, "Some words");
    EXPECT_EQ(free.Size().y, 50);
    EXPECT_EQ(widthOf(Set{&Text::SetText}, "<#f00>Some words"), plain);
    EXPECT_GT(widthOf(&Text::SetPlainText, "<#f00>Some words"), plain);
    EXPECT_GT(widthOf(Set{&Text::SetText}, "<b>Some words"), plain);
    EXPECT_EQ(free.Size().y, 50);

    Text(Find("wrapped")).SetText("These words need three lines here");
    Scenes::ForceLayout();
    // The column takes its height from the wrapped text: three lines of 50 make 150.
    EXPECT_EQ(Find("column").Size(), (Vec2{300, 150}));
}

TEST_F(LabelTest, TellsWhetherItsTextFitsUnbrokenAtTheLeastSize) {
    const auto fits = [&](std::string_view label, std::string_view text) {
        Text(Find(label)).SetText(text);
        Scenes::ForceLayout();
        return Find(label).Number("fits") != 0;
    };
    EXPECT_TRUE(fits("wrapped", "These words need three lines here"));
    EXPECT_FALSE(fits("wrapped", "Unbreakablylongwordsthatneverfit here"));
    EXPECT_TRUE(fits("boxed", "This needs two lines"));
    // Shrinking counts as fitting: this word fits at a size above the least one, while 500 letters
    // without a break fit at no size the box allows.
    EXPECT_TRUE(fits("boxed", "Unbreakablylongword"));
    EXPECT_FALSE(fits("boxed", std::string(500, 'x')));
}

TEST_F(LabelTest, FitsAtOnceAndKeepsAFrozenSize) {
    const Text boxed(Find("boxed"));
    boxed.SetText("Fits");
    EXPECT_EQ(boxed.FontSize(), 60);
    boxed.SetText("This needs two lines");
    // Read without a layout or a frame in between, so setting the text must itself choose the
    // size, here falling from 60 to 40.
    EXPECT_EQ(boxed.FontSize(), 40);
    boxed.SetText("Unbreakablylongword");
    const float unbroken = boxed.FontSize();
    EXPECT_THAT(unbroken, testing::AllOf(testing::Gt(24), testing::Lt(32)));
    boxed.SetText(std::string(500, 'x'));
    EXPECT_EQ(boxed.FontSize(), 18);

    boxed.SetText("Unbreakablylongword");
    boxed.SetAutoSize(false);
    boxed.SetText("Fits");
    EXPECT_EQ(boxed.FontSize(), unbroken);
}

TEST_F(LabelTest, KeepsWordsWholeBelowItsLeastSizeOnlyForTheLongestWord) {
    const Text boxed(Find("boxed"));
    boxed.SetText("Unbreakablylongword");
    const float unbroken = boxed.FontSize();
    // Raises the least size above what the word needs, so it is broken at 40 until wholeWords lets
    // the size drop below that limit for it.
    boxed.Set("minSize", 40);
    ASSERT_EQ(boxed.FontSize(), 40);
    boxed.Set("wholeWords", true);
    EXPECT_EQ(boxed.FontSize(), unbroken);

    // Words that fit whole at the least size keep it, even when they are too many for the box.
    const std::pair<std::string_view, float> cases[] = {
        {"A Unbreakablylongword", unbroken},
        {"Fits", 60},
        {"This needs two lines", 40},
        {"These few short words need more lines than this box holds", 40},
        {"", 60},
    };
    for (const auto& [text, size] : cases) {
        boxed.SetText(text);
        EXPECT_EQ(boxed.FontSize(), size) << text;
    }
}

TEST_F(LabelTest, TypewriterShowsNothingUntilStartedAndEndsWithTheWholeText) {
    const QImage empty = Shot();
    free.SetText("<b>Hi</b> 你好");
    const QImage whole = Shot();
    ASSERT_NE(whole, empty);

    typewriter.SetText("<b>Hi</b> 你好");
    RunSeconds(1);
    EXPECT_EQ(Shot(), empty);
    typewriter.Start();
    RunFrames(2);
    // One mark for the start and one for each of the two letters so far. The final string has four
    // dots for five characters, as the space raises no letter event.
    EXPECT_EQ(calls, "[..");
    EXPECT_THAT(Shot(), testing::Not(testing::AnyOf(empty, whole)));
    RunSeconds(1);
    EXPECT_EQ(calls, "[....]");
    EXPECT_EQ(Shot(), whole);
}

TEST_F(LabelTest, TypewriterSkipsOnceAndCanBeReplacedFromAHandler) {
    typewriter.ShowText("A long line");
    RunFrames();
    typewriter.Skip();
    typewriter.Skip();
    EXPECT_FALSE(typewriter.IsRevealing());
    typewriter.ShowText("");
    RunFrames();
    // The skip after one letter ends the line with a single ], without dots for the letters it
    // jumps over, and the second skip adds nothing. An empty text still starts and completes.
    EXPECT_EQ(std::exchange(calls, {}), "[.][]");

    free.Set("typeSpeed", 1000);
    // This handler joins the one that writes the dot. By replacing the text during the first
    // letter it ends the reveal, so neither further dots nor a ] follow, although the high speed
    // makes many letters due.
    typewriter.OnLetter(this, [this] { free.SetText("x"); });
    typewriter.ShowText("Another long line");
    RunSeconds(1);
    EXPECT_EQ(calls, "[.");
}

TEST_F(LabelTest, BrokenLinesStartAtTheirEdgeWithoutTheSpaceOfTheBreak) {
    const RichText text =
        RichText::Parse("And last night, for no reason that anyone could think of, they took <b>Marlow’s</b> animals.");
    for (const bool bold : {false, true}) {
        TextBlock block(text, "", bold, 1.1);
        for (qreal width = 6 * Fonts::Em; width < 30 * Fonts::Em; width += 0.3 * Fonts::Em) {
            const std::vector<PlacedLetter> placed = block.Place(width, {width, 0}, Qt::AlignLeft | Qt::AlignTop);
            ASSERT_FALSE(placed.empty());
            EXPECT_EQ(placed.back().cell.bottom(), block.Measure(width, false).height()) << width;
            for (std::size_t i = 0; i < placed.size(); ++i) {
                // Letters on one line share the y of their cell, so this passes over those that do
                // not begin a line.
                if (i > 0 && placed[i].cell.y() == placed[i - 1].cell.y()) continue;
                EXPECT_FALSE(text.IsBlank(text.letters[placed[i].index])) << width;
                EXPECT_NEAR(placed[i].cell.x(), 0, 0.5) << "line " << placed[i].cell.y() << " at width " << width;
            }
        }
    }
}

TEST_F(LabelTest, TypewriterDrawsEachLetterWhereTheWholeTextHasIt) {
    // Fitted, centred and wrapped, as under a cutscene.
    const Text boxed(Find("boxed"));
    const Typewriter typing(boxed);
    const QImage empty = Shot();
    const std::string line = "for no reason that anyone could think of, they took them";
    boxed.Set("typeSpeed", 12);
    typing.ShowText(line);
    RunSeconds(3);
    ASSERT_TRUE(typing.IsRevealing());
    const QImage partly = Shot();
    typing.Skip();
    const QImage whole = Shot();
    ASSERT_THAT(partly, testing::Not(testing::AnyOf(empty, whole)));

    int inked = 0;
    int astray = 0;
    for (int y = 0; y < partly.height(); ++y) {
        for (int x = 0; x < partly.width(); ++x) {
            if (partly.pixel(x, y) == empty.pixel(x, y)) continue;
            ++inked;
            // A pixel that the partial text changed but the whole text leaves as background means
            // that a letter moved when later ones arrived, for instance through centring by the
            // letters shown so far.
            if (whole.pixel(x, y) == empty.pixel(x, y)) ++astray;
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(astray, 0) << "of " << inked << " inked pixels";
}

TEST_F(LabelTest, RedrawsOnlyWhileLettersMove) {
    free.SetText("<wave>Ooo</wave>");
    DrawFrames(2);
    const QImage before = Shot();
    DrawFrames(10);
    EXPECT_NE(Shot(), before);

    free.SetText("Ooo");
    DrawFrames(3);
    const int draws = engine.DrawCount();
    DrawFrames(10);
    EXPECT_EQ(engine.DrawCount(), draws);
}

}  // namespace
}  // namespace Tessal
