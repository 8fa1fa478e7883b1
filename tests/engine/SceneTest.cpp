/*
 * Runs small scenes built from templates and checks the engine's rules for component life,
 * routines, tweens, input and drawing. Hooks, routines and handlers append single characters to
 * one global string, so a test compares the order of events as a word. Time is moved by hand: a
 * test changes something, lets frames or seconds pass, and then looks. Several tests put an opaque
 * cover over a running game and check what is held under it, what goes on and when the screen is
 * drawn again.
 */
#include <QImage>

#include "engine/Inspector.h"
#include "engine/View.h"
#include "engine/scene/Rest.h"
#include "engine/time/Time.h"
#include "engine/widgets/DragArea.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/world/Camera.h"
#include "support/EngineTest.h"

namespace Tessal {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Event<> OnPing;
// Shared by the components and the tests; the fixture clears it at the start of a test, since it
// outlives them.
std::string trace;

class Probe : public Component {
public:
    // The wait is taken by value and so lives in the coroutine's own frame; a reference could
    // dangle once the caller's temporary is gone.
    Routine Note(Wait wait, char mark) {
        co_await std::move(wait);
        trace += mark;
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }
    // Its mark appears only if the inner routine came to its proper end; neither a failure nor the
    // loss of the inner routine's owner lets it through.
    Routine Nest(Routine inner) {
        co_await std::move(inner);
        trace += '^';
    }

private:
    void OnCreate() override {
        trace += 'C';
        // Made with the component, before its first enabling, and ended by the first disabling;
        // enabling it again does not bring it back.
        Subscribe(OnPing, [] { trace += '!'; });
    }
    void OnEnable() override { trace += 'E'; }
    void OnStart() override { trace += 'S'; }
    void OnDisable() override { trace += 'D'; }
    void OnDestroy() override { trace += 'X'; }
};
TESSAL_COMPONENT(Probe);

// Fields are bound by the names given here. A missing item makes the instantiation fail, as the
// test of a missing field shows, unless it is marked Optional, which leaves an empty handle.
struct ProbeBoard : Component {
    Button under{this, "under"};
    Button stone{this, "stone"};
    Button absent{this, "absent", Optional};
    CanvasGroup cover{this, "cover"};
    ScrollView list{this, "list"};
    DragArea pan{this, "pan"};
    InputField input{this, "input"};
    Link<Probe> sleeper{this, "sleeper"};
    Widgets<Button> buttons{this, "buttons"};
    Setting<Color> tint{this, "tint"};
    Setting<std::vector<int>> steps{this, "steps"};
    Setting<float> speed{this, "speed", 2.f};
};
TESSAL_COMPONENT(ProbeBoard);

/// Counts its updates and the frames that its routine has seen.
struct Pacer : Component {
    int updates = 0;
    int steps = 0;

    void OnStart() override {
        // The component is passed as a parameter, not captured: the lambda object is gone after
        // this statement, and a coroutine's captures would go with it, while parameters are kept
        // in its frame.
        StartRoutine([](Pacer& pacer) -> Routine {
            for (;;) {
                co_await NextFrame();
                ++pacer.steps;
            }
        }(*this));
    }
    void OnUpdate() override { ++updates; }
};
TESSAL_COMPONENT(Pacer);

// The cover lies over game and wheel but under bar, so one frame can show both what is held and
// what goes on.
struct RestBoard : Component {
    Link<Pacer> game{this, "game"};
    Link<Pacer> bar{this, "bar"};
    SceneObject wheel{this, "wheel"};
    SceneObject cover{this, "cover"};
};
TESSAL_COMPONENT(RestBoard);

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return (arg - Vec2(x, y)).Length() < 0.01f;
}

class SceneTest : public EngineTest {
protected:
    // The board is already made when this body runs, being a member with an initialiser. The frame
    // then lets starts and layout happen before the test touches anything.
    SceneTest() {
        trace.clear();
        RunFrames();
    }

    void Drag(Vec2 from, Vec2 to) {
        Pointer::Press(from);
        Pointer::Move(to);
        RunSeconds(0.2);
        Pointer::Release(to);
        RunFrames();
    }

    Ref<ProbeBoard> board = Instantiate<ProbeBoard>(Scenes::Root());
};

TEST_F(SceneTest, FieldsTakeTheirItemsAndValuesFromTheTemplate) {
    EXPECT_FALSE(board->absent);
    EXPECT_EQ(board->buttons.at(0), board->under);
    EXPECT_EQ(*board->tint, (Color{1, 0, 0}));
    EXPECT_THAT(*board->steps, ElementsAre(1, 2));
    EXPECT_EQ(*board->speed, 2);
}

TEST_F(SceneTest, AMissingFieldNamesTheTemplateAndLeavesNothingBehind) {
    EXPECT_THAT([] { Instantiate("ProbeWithoutFields", Scenes::Root()); },
                ThrowsMessage<FormatError>(AllOf(HasSubstr("ProbeWithoutFields.qml"), HasSubstr("\"under\""))));
    EXPECT_EQ(Scenes::Root().ChildCount(), 1);
}

TEST_F(SceneTest, HooksFollowActivityAndSubscriptionsEndAtTheFirstDisabling) {
    const Ref<Probe> probe = board->sleeper;
    EXPECT_EQ(trace, "");
    probe->self.SetActive(true);
    OnPing.Raise();
    RunFrames(2);
    board->self.SetActive(false);
    board->self.SetActive(true);
    OnPing.Raise();
    // Create and enable run at once on activation, while the start waits for the next frame and
    // comes once: C, E, the ping, S. Switching the board off and on adds D and E, and the second
    // ping is no longer heard.
    EXPECT_EQ(trace, "CE!SDE");

    board->Destroy();
    // Calling it again changes nothing, and the object goes at the end of the frame, so the
    // reference is still valid until then.
    board->Destroy();
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_FALSE(probe);
    EXPECT_EQ(trace, "CE!SDEDX");
}

TEST_F(SceneTest, RoutinesWaitOnTheFrameClockAndStopWithTheirComponent) {
    const Ref<Probe> probe = Add<Probe>();
    trace.clear();
    probe->StartRoutine(probe->Note(EndOfFrame(), 'e'));
    probe->StartRoutine(probe->Nest(probe->Note(Seconds(0), 'z')));
    probe->StartRoutine(probe->Note(Seconds(0.5f), 'g'));
    probe->StartRoutine(probe->Note(RealSeconds(0.5f), 'r'));
    probe->StartRoutine(probe->Note(Seconds(2), 'n'));
    // At half speed, scaled waits take twice as long: Seconds(0.5) ends after one real second,
    // RealSeconds(0.5) after half of one. The zero wait ends ahead of EndOfFrame, although that
    // was started first. The two-second wait would need four real seconds and is lost when the
    // probe is disabled.
    Time::SetScale(0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(trace, "Sz^er");
    RunSeconds(0.5);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    RunSeconds(5);
    EXPECT_EQ(trace, "Sz^ergDE");
}

TEST_F(SceneTest, ARoutineEndsWithTheObjectWhoseMethodItIsAndItsFailureIsLogged) {
    const Ref<Probe> host = Add<Probe>();
    const Ref<Probe> guest = Add<Probe>();
    // The inner routine belongs to guest and the outer to host. Destroying guest ends the inner
    // one, and the outer one, still waiting on it, writes no mark.
    host->StartRoutine(host->Nest(guest->Note(Seconds(1), 'g')));
    host->StartRoutine(host->Nest(host->Fail()));
    guest->Destroy();
    RunFrames();
    trace.clear();
    RunSeconds(2);
    EXPECT_EQ(trace, "");
    EXPECT_THAT(errors.Take(), ElementsAre("tripped"));
}

TEST_F(SceneTest, TweensStartAfterTheirDelayLoopAndEndWithTheirTarget) {
    const SceneObject object = board->under;
    object.FadeTo(0, 1).SetDelay(1).SetEase(Ease::Linear);
    object.RotateTo(20, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Incremental);
    object.ScaleTo(2, 0.75f).SetLoops(2, LoopType::Yoyo).OnComplete(board.Get(), [] { trace += 'y'; });
    object.MoveLocalXTo(5, 0).OnComplete(board.Get(), [] { trace += '0'; });
    object.FadeTo(1, 1).SetDelay(5).OnComplete(board.Get(), [] { trace += 'n'; });
    // Set after the delayed fade was asked for, yet the fade starts from it: the start value is
    // read when the delay is over. At 1.5 seconds it is half way from 0.5 to 0, which is 0.25; the
    // turn has done one round of 20 and half of the next, which is 30.
    object.SetAlpha(0.5f);
    RunSeconds(1.5);
    EXPECT_NEAR(object.Alpha(), 0.25f, 0.001f);
    EXPECT_NEAR(object.Rotation(), 30, 0.01f);
    EXPECT_THAT(object.Scale(), IsNear(1, 1));

    object.Destroy();
    RunSeconds(6);
    EXPECT_EQ(trace, "0y");
}

TEST_F(SceneTest, MovingWorksOnTopOfAnchorsAndPunchesLeaveNoTrace) {
    const SceneObject centred = board->sleeper->self;
    centred.SetLocalPosition({10, 20});
    EXPECT_THAT(centred.ScreenPosition(), IsNear(550, 980));

    centred.PunchPosition({50, 0}, 1);
    RunSeconds(0.05);
    EXPECT_GT(centred.ScreenPosition().x, 590);
    // Starts while the first punch is still away from rest. If it took the displaced place as its
    // origin, killing both would leave the object off its mark.
    centred.PunchPosition({50, 0}, 1);
    RunSeconds(0.05);
    centred.KillTweens();
    RunFrames();
    EXPECT_THAT(centred.ScreenPosition(), IsNear(550, 980));
}

TEST_F(SceneTest, TheWorldIsMeasuredInUnitsAndSeenThroughItsCamera) {
    const Camera camera = Camera::Main();
    EXPECT_THAT(board->stone.Position(), IsNear(2, 1));
    // One unit is 200 pixels and the camera looks at the middle, (540, 960): 540 + 2 * 200 = 940
    // and 960 + 1 * 200 = 1160, with y counting upwards. Once the camera is at (2, 0), the corner
    // (0, 0) lies at x = 2 - 540 / 200 = -0.7.
    EXPECT_THAT(board->stone.ScreenPosition(), IsNear(940, 1160));
    camera.SetPosition({2, 0});
    EXPECT_THAT(camera.WorldToScreen({2, 1}), IsNear(540, 1160));
    EXPECT_THAT(camera.ScreenToWorld({0, 0}), IsNear(-0.7f, -4.8f));
}

TEST_F(SceneTest, ATapReachesOnlyAnUncoveredInteractableButton) {
    board->under.OnTap(board.Get(), [] { trace += 't'; });
    board->cover.SetActive(true);
    // Invisible but active, the cover still takes the tap; fading a thing out does not let input
    // through until blocking is turned off.
    board->cover.SetAlpha(0);
    Tap(board->under);
    EXPECT_EQ(trace, "");

    board->cover.SetBlocksInput(false);
    Tap(board->under);
    EXPECT_EQ(trace, "t");

    board->self.As<CanvasGroup>().SetInteractable(false);
    Tap(board->under);
    EXPECT_EQ(trace, "t");
}

TEST_F(SceneTest, ASightingOfAQuickLookAimedAtAndNamedIsThatOfAFullLook) {
    // The cover lies over one button, and the list is scrolled so that its button is partly clipped.
    board->cover.SetActive(true);
    Drag({200, 100}, {200, 300});
    const std::vector<Inspector::Sighting> aimed = Inspector::Look();
    std::vector<Inspector::Sighting> lazy = Inspector::Look(Inspector::Detail::Quick);
    ASSERT_EQ(lazy.size(), aimed.size());
    int reachable = 0;
    for (std::size_t i = 0; i < lazy.size(); ++i) {
        SCOPED_TRACE(aimed[i].path);
        EXPECT_EQ(lazy[i].path, "");
        // A quick look leaves out the path and the aim; Name and Aim fill them in, and the result
        // must equal that of the full look taken before.
        Inspector::Name(lazy[i]);
        EXPECT_EQ(lazy[i].path, aimed[i].path);
        if (aimed[i].kind == Inspector::Sighting::Kind::Text) continue;
        EXPECT_EQ(Inspector::Aim(lazy[i]), aimed[i].reachable);
        EXPECT_THAT(lazy[i].point, IsNear(aimed[i].point.x, aimed[i].point.y));
        reachable += aimed[i].reachable;
    }
    EXPECT_GE(reachable, 2);
    const auto under = std::ranges::find_if(aimed, [&](const auto& one) { return one.object == board->under; });
    ASSERT_NE(under, aimed.end());
    EXPECT_FALSE(under->reachable);
}

TEST_F(SceneTest, ADragScrollsOrPansInPlaceOfTapping) {
    for (const Button& button : {board->buttons.at(1), board->stone}) button.OnTap(board.Get(), [] { trace += 't'; });
    Vec2 panned;
    const Subscription follow = board->pan.OnDrag().Subscribe([&](Vec2 delta) { panned += delta; });

    Drag({200, 100}, {200, 200});
    Drag({940, 1160}, {900, 1160});
    EXPECT_NEAR(board->list.Scroll(), 100, 0.01f);
    EXPECT_THAT(panned, IsNear(-40, 0));
    EXPECT_EQ(trace, "");

    Drag({200, 100}, {200, 1500});
    // The drag asks for 1400 more, but the scroll stops at its end of 600 without overshoot.
    EXPECT_EQ(board->list.Scroll(), 600);
    Tap(board->stone);
    EXPECT_EQ(trace, "t");
}

TEST_F(SceneTest, TypingGoesToTheTappedFieldUntilItIsLocked) {
    const Subscription submitted = board->input.OnSubmit().Subscribe([] { trace += 's'; });
    EXPECT_FALSE(Keyboard::Type("lost"));
    Tap(board->input);
    Keyboard::Type("niño 你");
    Keyboard::Press(Keyboard::Key::Enter);
    board->input.SetInteractable(false);
    Keyboard::Type("late");
    EXPECT_EQ(board->input.GetText(), "niño 你");
    EXPECT_EQ(trace, "s");
}

TEST_F(SceneTest, AStillScreenIsNotRedrawn) {
    engine.Draw();
    const int draws = engine.DrawCount();
    RunFrames(3);
    engine.Draw();
    EXPECT_EQ(engine.DrawCount(), draws);
    board->under.SetAlpha(0.5f);
    engine.Draw();
    EXPECT_EQ(engine.DrawCount(), draws + 1);
}

TEST_F(SceneTest, WhatACoverHidesIsLeftOutOfTheDrawingUntilItGoesAndGoesOnAsItWas) {
    const Ref<RestBoard> rest = Instantiate<RestBoard>(Scenes::Root());
    const auto covered = [&] { return Rest::Holds(rest->wheel); };
    rest->wheel.RotateTo(90, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_FALSE(covered());

    rest->cover.SetActive(true);
    // Holding is decided while a frame runs, so one must pass after the cover appears before
    // Rest::Holds can tell.
    RunFrames();
    EXPECT_TRUE(covered());
    EXPECT_FALSE(Rest::Holds(rest->bar->self));
    // Under it the game holds, though taps and look-ups still see it as it is; what is over it goes on.
    const int updates = rest->game->updates;
    const int steps = rest->game->steps;
    const int barUpdates = rest->bar->updates;
    RunSeconds(0.25);
    EXPECT_EQ(rest->game->updates, updates);
    EXPECT_EQ(rest->game->steps, steps);
    EXPECT_GT(rest->bar->updates, barUpdates + 10);
    EXPECT_TRUE(rest->wheel.IsActiveInHierarchy());

    // A cover that lets the screen through, or leaves part of it uncovered, hides nothing.
    for (const auto& [alpha, scale] : {std::pair{0.9f, 1.f}, std::pair{1.f, 0.9f}}) {
        rest->cover.SetAlpha(alpha);
        rest->cover.SetScale(scale);
        RunFrames();
        EXPECT_FALSE(covered()) << alpha << " " << scale;
        rest->cover.SetScale(1);
        rest->cover.SetAlpha(1);
        RunFrames();
        EXPECT_TRUE(covered());
    }
    // Something made under it is hidden as soon as it is made.
    const SceneObject late = Instantiate("RestBoard", rest->wheel);
    RunFrames();
    EXPECT_TRUE(Rest::Holds(late));

    rest->cover.SetActive(false);
    RunFrames();
    EXPECT_FALSE(covered());
    EXPECT_GT(rest->game->updates, updates);
    RunSeconds(1);
    EXPECT_NEAR(rest->wheel.Rotation(), 90, 0.01f);
}

TEST_F(SceneTest, WhatChangesUnderACoverAloneIsNotDrawnAndIsShownAsItIsWhenTheCoverGoes) {
    const Ref<RestBoard> rest = Instantiate<RestBoard>(Scenes::Root());
    const std::string path = dataFolder.Path() + "/shot.png";
    const auto shot = [&] {
        engine.SaveScreenshot(path);
        return QImage(QString::fromStdString(path));
    };
    // Runs a frame first, since covers are looked for then, and tells by the counter whether
    // drawing really happened.
    const auto drawn = [&] {
        RunFrames();
        const int draws = engine.DrawCount();
        engine.Draw();
        return engine.DrawCount() - draws;
    };
    rest->wheel.SetOffset({300, 0});
    drawn();
    const QImage moved = shot();
    rest->wheel.SetOffset({0, 0});
    drawn();
    ASSERT_NE(shot(), moved);

    rest->cover.SetActive(true);
    EXPECT_EQ(drawn(), 1);
    rest->wheel.SetOffset({300, 0});
    // The wheel has moved, but the screen would look the same, so no drawing is made. The last
    // picture shows that the change was not lost.
    EXPECT_EQ(drawn(), 0);
    // What is in sight is drawn with what changed under the cover.
    rest->bar->self.SetAlpha(0.5f);
    EXPECT_EQ(drawn(), 1);

    // Faded out, it covers nothing, and no other child of the screen came or went.
    rest->cover.SetAlpha(0);
    EXPECT_EQ(drawn(), 1);
    EXPECT_EQ(shot(), moved);
}

TEST_F(SceneTest, ACoverThatGoesDuringAFrameShowsWhatItHidInThatFramesDrawing) {
    const std::string path = dataFolder.Path() + "/shot.png";
    const auto shot = [&] {
        engine.SaveScreenshot(path);
        return QImage(QString::fromStdString(path));
    };
    // The ways in which the game takes a cover away, between the frame's look for covers and its drawing: at once, as
    // an update or a routine does, or at the frame's end, as a destroyed object goes.
    const std::vector<std::pair<std::string, std::function<void(SceneObject&)>>> ways{
        {"hidden", [](SceneObject& cover) { cover.SetActive(false); }},
        {"faded", [](SceneObject& cover) { cover.SetAlpha(0); }},
        {"destroyed",
         [this](SceneObject& cover) {
             cover.Destroy();
             RunFrames();
         }},
    };
    for (const auto& [way, removeCover] : ways) {
        const Ref<RestBoard> rest = Instantiate<RestBoard>(Scenes::Root());
        rest->wheel.SetOffset({300, 0});
        RunFrames();
        engine.Draw();
        const QImage uncovered = shot();
        rest->cover.SetActive(true);
        RunFrames();
        engine.Draw();
        // Stops if the cover makes no difference to the picture, as the comparison after its
        // removal would then prove nothing.
        ASSERT_NE(shot(), uncovered) << way;

        removeCover(rest->cover);
        // For the first two ways no frame runs before this, so drawing itself has to notice that
        // the cover is gone.
        engine.Draw();
        EXPECT_EQ(shot(), uncovered) << way;
        rest->self.Destroy();
        RunFrames();
    }
}

TEST_F(SceneTest, UnderACoverTweensAndRoutinesHoldAndGoOnFromWhereTheyWereButThoseThatRunUnderIt) {
    const Ref<RestBoard> rest = Instantiate<RestBoard>(Scenes::Root());
    // A turn that never ends, as a decoration's; a move that ends; and a sweep that a flow in sight reads.
    rest->wheel.RotateTo(360, 4).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    bool moved = false;
    rest->wheel.OffsetTo({0, 40}, 1).SetEase(Ease::Linear).OnComplete(Callback(rest.Get(), [&] { moved = true; }));
    rest->wheel.FadeTo(0, 4).SetEase(Ease::Linear).SetLoops(Tween::Forever).RunsUnderCover();
    // A delayed call of the covered game's, and one that a flow in sight waits on.
    std::string called;
    rest->game->DelaySeconds(1, [&] { called += 'd'; });
    rest->game->DelaySeconds(1, [&] { called += 'u'; }).RunsUnderCover();
    RunSeconds(0.5);
    const float turned = rest->wheel.Rotation();
    EXPECT_NEAR(turned, 45, 1);
    EXPECT_NEAR(rest->wheel.Offset().y, 20, 1);

    rest->cover.SetActive(true);
    RunSeconds(2);
    // Two covered seconds leave the turn at 45 and the move at 20, while the fade has run for 2.5
    // of its 4 seconds and the call marked to run under covers has come. Uncovered for 0.25
    // seconds, the turn gains 22.5 and not the 180 it missed.
    EXPECT_EQ(rest->wheel.Rotation(), turned);
    EXPECT_NEAR(rest->wheel.Offset().y, 20, 1);
    EXPECT_FALSE(moved);
    EXPECT_EQ(called, "u");
    EXPECT_NEAR(rest->wheel.Alpha(), 1 - 2.5f / 4, 0.02f);

    // They go on from where they were, not from where they would have been.
    rest->cover.SetActive(false);
    RunSeconds(0.25);
    EXPECT_NEAR(rest->wheel.Rotation(), turned + 22.5f, 2);
    EXPECT_NEAR(rest->wheel.Offset().y, 30, 1.5f);
    EXPECT_FALSE(moved);
    EXPECT_EQ(called, "u");
    RunSeconds(0.5);
    EXPECT_TRUE(moved);
    EXPECT_EQ(called, "ud");
}

// The word LLVM alone does not decide: it also occurs in a name that counts as hardware.
TEST_F(SceneTest, ARendererDrawnByTheProcessorIsKnownByItsName) {
    for (const auto& [name, software] : std::vector<std::pair<std::string, bool>>{
             {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             {"softpipe", true},
             {"Software Rasterizer", true},
             {"D3D12 (Microsoft Basic Render Driver)", true},
             {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
             {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
         }) {
        EXPECT_EQ(IsSoftwareRasteriser(name), software) << name;
    }
}

TEST_F(SceneTest, ATapDoesNotStopAViewThatIsSnapping) {
    const ScrollView list = Instantiate<ProbeBoard>(Scenes::Root())->list;
    list.Set("snap", 300.f);
    const Vec2 middle = list.ScreenRect().Center();
    Pointer::Press(middle);
    // A drag of 170 is past the middle between the snaps at 0 and 300, so on release the view
    // heads for 300. The tap comes two frames later, while it is on its way, and must not leave it
    // there.
    Pointer::Move(middle + Vec2{0, 170});
    RunSeconds(0.5);
    Pointer::Release(middle + Vec2{0, 170});
    RunFrames(2);
    TapAt(middle);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list.Scroll(), 300);
}

}  // namespace
}  // namespace Tessal
