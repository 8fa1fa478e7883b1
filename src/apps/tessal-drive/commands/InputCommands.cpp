/*
 * Turns a script's words into touches and key presses. Commands that name a target let Finger or
 * Grip bring it into view and give its point, while those that take coordinates convert them with
 * PointAt and DistanceAt. Typing goes to whichever input has the focus, and RequireFocus turns a
 * key that nothing took into a failure.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Finger.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "engine/device/Device.h"
#include "engine/input/Pointer.h"

// Scripts measure as templates do: in design units from the top left corner, with y down.
namespace Tessal::Drive {
namespace {

// The engine's y runs up from the bottom, so on a screen 800 high "100 50" becomes (100, 750).
Vec2 PointAt(const Arguments& args, std::size_t index) {
    return {args.Number(index), Screen::Size().y - args.Number(index + 1)};
}

// A distance has no origin, so only the sign of y turns: "0 120" becomes (0, -120), which is
// downwards.
Vec2 DistanceAt(const Arguments& args, std::size_t index) {
    return {args.Number(index), -args.Number(index + 1)};
}

// Scrolls first, since only what is visible is searched for the point. If nothing matches after
// that, at(0) throws instead of reading past the end.
Vec2 Grip(Session& session, const std::string& target) {
    Finger::ScrollTo(session, target);
    return Sight::BestMatches(Sight::Visible(target), target).at(0).point;
}

void RequireFocus(bool taken) {
    if (!taken) Fail("No input has the focus: tap one first");
}

void Tap(Session& session, const Arguments& args) {
    Finger::Tap(session, args[0], args.Integer(1, 0));
}

void TapAt(Session& session, const Arguments& args) {
    session.Start();
    Finger::TapAt(session, PointAt(args, 0));
}

void Hold(Session& session, const Arguments& args) {
    const Vec2 point = Finger::Reach(session, args[0]);
    Pointer::Press(point);
    // The pointer stays down while these frames run, which is what makes it a hold and not a tap.
    // The release uses the same point, even if the control has moved meanwhile.
    session.RunSeconds(args.Number(1));
    Pointer::Release(point);
    session.RunFrames(2);
}

void Drag(Session& session, const Arguments& args) {
    Finger::Drag(session, Grip(session, args[0]), DistanceAt(args, 1));
}

void Fling(Session& session, const Arguments& args) {
    Finger::Fling(session, Grip(session, args[0]), DistanceAt(args, 1));
}

void DragAt(Session& session, const Arguments& args) {
    session.Start();
    Finger::Drag(session, PointAt(args, 0), DistanceAt(args, 2));
}

void ScrollTo(Session& session, const Arguments& args) {
    Finger::ScrollTo(session, args[0]);
}

void Type(Session& session, const Arguments& args) {
    session.Start();
    // Two arguments mean a target and a text: the tap gives the target the focus, and select-all
    // with backspace empties it. With a text alone, neither happens and the old content stays.
    if (args.Has(1)) {
        Finger::Tap(session, args[0]);
        // Backspace is pressed only if select-all was taken.
        RequireFocus(Keyboard::Press(Keyboard::Key::SelectAll) && Keyboard::Press(Keyboard::Key::Backspace));
    }
    // The text is the last argument in both forms, with or without a target.
    RequireFocus(Keyboard::Type(args.back()));
    session.RunFrames();
}

void Paste(Session& session, const Arguments& args) {
    session.Start();
    Finger::Tap(session, args[0]);
    RequireFocus(Keyboard::Press(Keyboard::Key::SelectAll) && Keyboard::Press(Keyboard::Key::Backspace));
    // The copied text is typed in as if by hand, after the old text is gone.
    RequireFocus(Keyboard::Type(Device::ClipboardText()));
    session.RunFrames();
}

void Key(Session& session, const Arguments& args) {
    using enum Keyboard::Key;
    // Must keep the order of the names given to Choice below: "backspace" has index 2 and so picks
    // keys[2].
    constexpr Keyboard::Key keys[] = {Enter, Tab, Backspace, SelectAll};
    session.Start();
    RequireFocus(Keyboard::Press(keys[args.Choice(0, {"enter", "tab", "backspace", "select-all"})]));
    session.RunFrames();
}

const Command commands[] = {
    {"tap TARGET [N]", "Taps it, or the Nth that fits, waiting and scrolling as needed", Tap},
    {"tap-at X Y", "Taps whatever is there", TapAt},
    {"hold TARGET SECONDS", "Presses it for that long", Hold},
    {"drag TARGET DX DY", "Drags from it, and rests before letting go", Drag},
    {"fling TARGET DX DY", "Drags from it, and lets go while moving", Fling},
    {"drag-at X Y DX DY", "Drags from a point", DragAt},
    {"scroll-to TARGET", "Drags it into view", ScrollTo},
    {"type [TARGET] TEXT", "Replaces an input's text, or types on where the focus is", Type},
    {"paste TARGET", "Replaces an input's text with what was copied", Paste},
    {"key NAME", "Presses enter, tab, backspace or select-all", Key},
};

}  // namespace
}  // namespace Tessal::Drive
