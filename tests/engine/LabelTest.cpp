#include "engine/DrawnTest.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Typewriter.h"

namespace Tessal {
namespace {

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
    ASSERT_EQ(letters.size(), 4U);
    EXPECT_EQ(letters[0].style, (TextStyle{.wave = true, .color = 0xffff0000}));
    EXPECT_EQ(letters[1].style, (TextStyle{.bold = true, .wave = true, .shake = true, .color = 0xff0000ff}));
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
    EXPECT_EQ(Find("column").Size(), (Vec2{300, 150}));
}

TEST_F(LabelTest, FitsAtOnceAndKeepsAFrozenSize) {
    const Text boxed(Find("boxed"));
    boxed.SetText("Fits");
    EXPECT_EQ(boxed.FontSize(), 60);
    boxed.SetText("This needs two lines");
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
    EXPECT_EQ(std::exchange(calls, {}), "[.][]");

    free.Set("typeSpeed", 1000);
    typewriter.OnLetter(this, [this] { free.SetText("x"); });
    typewriter.ShowText("Another long line");
    RunSeconds(1);
    EXPECT_EQ(calls, "[.");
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
