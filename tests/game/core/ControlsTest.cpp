/*
 * Exercises the shared controls on a ControlsBoard placed over the title scene, and forms and text
 * helpers beside it. The fixture launches the game and instantiates the board, and the tests then
 * tap its parts, let time run and read the state back. Events are counted through local
 * subscriptions, which shows whether a control announces a change as well as whether it makes one.
 */
#include "game/core/controls/DifficultyControl.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/controls/ToggleButton.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/forms/Form.h"
#include "game/core/helpers/Extensions.h"
#include "support/GameTest.h"

namespace Tessal {

class ControlsBoard : public Component {
public:
    // The `first` and `second` buttons share a group, while `other` belongs to a different one.
    Link<RadioButton> first{this, "first"};
    Link<RadioButton> second{this, "second"};
    Link<RadioButton> other{this, "other"};
    Link<ToggleButton> toggle{this, "toggle"};
    Link<DifficultyControl> stepper{this, "stepper"};
    CanvasGroup row{this, "row"};
    Text brief{this, "brief"};
    Text lengthy{this, "lengthy"};
};
TESSAL_COMPONENT(ControlsBoard);

namespace {

class ControlsTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToTitle();
        board = Instantiate<ControlsBoard>(App::OverlayParent());
        // Gives the board its first layout before a test reads sizes or taps anything.
        RunFrames(2);
    }

    Ref<ControlsBoard> board;
};

TEST_F(ControlsTest, ARadioButtonDeselectsOnlyItsOwnGroup) {
    std::vector<bool> silences;
    const Subscription listening = CommonEvents::OnRadioButtonSelect.Subscribe(
        [&](const Ref<RadioButton>&, bool silent) { silences.push_back(silent); });
    // A silent selection still raises the event, with the flag set to true; taps pass false.
    board->first->Select(true);
    Tap(board->other->button);
    Tap(board->second->button);
    // Tapping the selected button again raises no event, so four selections leave three entries.
    Tap(board->second->button);

    EXPECT_THAT(silences, testing::ElementsAre(true, false, false));
    EXPECT_FALSE(board->first->selected);
    EXPECT_TRUE(board->first->button.IsInteractable());
    EXPECT_TRUE(board->second->selected);
    EXPECT_TRUE(board->other->selected);
}

TEST_F(ControlsTest, AToggleTellsOnlyOfTaps) {
    int clicks = 0;
    const Subscription counting = board->toggle->onClick.Subscribe([&] { ++clicks; });
    // Selecting from code changes the state without raising onClick. The tap below then switches
    // it off and is the only click counted.
    board->toggle->Select(true);
    EXPECT_EQ(board->toggle->self.Number("selected"), 1);
    Tap(board->toggle->self);
    EXPECT_FALSE(board->toggle->selected);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheStepperKeepsToItsRanges) {
    // The buttons are found by position: the first child lowers the value and the last one raises
    // it.
    const SceneObject minus = board->stepper->self.Children().front();
    const SceneObject plus = board->stepper->self.Children().back();
    board->stepper->Initialize(5);
    // 5 is the lower end, so this tap changes nothing. Of the four taps that follow, two lead to 7
    // and the others are ignored.
    Tap(minus);
    EXPECT_EQ(board->stepper->curValue, 5);
    for (int i = 0; i < 4; ++i) Tap(plus);
    EXPECT_EQ(board->stepper->curValue, 7);
    EXPECT_TRUE(Shows("Hard"));
}

TEST_F(ControlsTest, SizesAndSpacingAreFixedAfterTheFirstLayout) {
    EXPECT_LT(board->brief.FontSize(), 60);
    // The two texts differ in length but have to end up at one common size.
    EXPECT_EQ(board->brief.FontSize(), board->lengthy.FontSize());
    EXPECT_EQ(board->row.Number("spacing"), 20);
    EXPECT_EQ(board->row.Number("leftPadding"), 7);
}

TEST_F(ControlsTest, APanelBlocksTapsUntilItHasFadedAndASlideReturnsIt) {
    const CanvasGroup& panel = board->row;
    Extensions::Hide(panel, 1);
    // Halfway through the one-second fade the panel still blocks; at 1.1 seconds it no longer
    // does.
    RunSeconds(0.5);
    EXPECT_TRUE(panel.BlocksInput());
    RunSeconds(0.6);
    EXPECT_FALSE(panel.BlocksInput());
    Extensions::Show(panel, 0, 5);
    // No frame has run since Show, so a duration of 0 takes effect within the call.
    EXPECT_EQ(panel.Alpha(), 1);

    const Vec2 start = panel.LocalPosition();
    Extensions::SlideOutToLeft(panel, 2000, 1);
    RunSeconds(0.9);
    EXPECT_FALSE(Extensions::IsPartiallyVisible(panel));
    RunSeconds(0.2);
    // After the slide the panel is back where it began but transparent, ready to be shown again in
    // place.
    EXPECT_EQ(panel.LocalPosition(), start);
    EXPECT_EQ(panel.Alpha(), 0);
}

TEST_F(ControlsTest, AFormKeepsThePagesBehindAndCancelsOnce) {
    int cancels = 0;
    const Subscription counting = CommonEvents::OnFormCancel.Subscribe([&] { ++cancels; });
    const auto form = Instantiate<Form>("TwoPageForm", App::OverlayParent());
    form->Initialize();
    RunSeconds(0.5);
    const Ref<FormContent> first = form->CurContent();

    // A page that is not validated holds the form where it is.
    first->validated = false;
    Tap("Next");
    EXPECT_EQ(form->CurContent(), first);
    first->validated = true;
    Tap("Next");
    const Ref<FormContent> second = form->CurContent();
    Tap("Back");
    RunSeconds(0.5);
    EXPECT_EQ(form->CurContent(), first);
    // Going back destroys the page that was left, whereas going forward kept the first page alive.
    EXPECT_FALSE(second);

    Tap("Back");
    // A second tap while the form is closing must not cancel again.
    Tap("Back");
    RunSeconds(0.5);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(form);
}

TEST(ExtensionsTest, TextAndDates) {
    // The lone "<" opens no tag and has to survive.
    EXPECT_EQ(Extensions::RemoveTags("a <b>bold</b> move < 3"), "a bold move < 3");
    // February of a leap year, so the last day is the 29th; both results drop the time of day.
    const DateTime leapMonth(DateTime::Zone::Utc, 2024, 2, 10, 9, 30);
    EXPECT_EQ(Extensions::FirstDayOfMonth(leapMonth).ToIso(), "2024-02-01T00:00:00Z");
    EXPECT_EQ(Extensions::LastDayOfMonth(leapMonth).ToIso(), "2024-02-29T00:00:00Z");
}

}  // namespace

}  // namespace Tessal
