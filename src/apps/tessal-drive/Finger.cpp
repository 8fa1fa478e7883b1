/*
 * Turns targets and points into pointer presses, moves and releases, running frames so that the
 * engine can respond. Reach() and ScrollTo() share Seek(), which looks at the screen again and
 * again and lets DragNearer() move a scroller when a match is out of reach. Tap() presses at the
 * point that Reach() gives.
 */
#include "apps/tessal-drive/Finger.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/ScrollView.h"

namespace Tessal::Drive::Finger {
namespace {

using Inspector::Sighting;
using Sightings = std::vector<Sighting>;

constexpr double PatienceSeconds = 5;
constexpr int MostDrags = 60;
constexpr int DragFrames = 6;
constexpr double RestSeconds = 0.2;
/// Anything shorter might be taken for a tap.
constexpr float ShortestDrag = 40;
constexpr float LongestDrag = 900;

bool IsReady(const Sighting& sighting) {
    return sighting.reachable && sighting.interactable;
}

void PressAndMove(Session& session, Vec2 from, Vec2 by) {
    // Leaves the pointer down, so the caller must release it. The way is cut into equal steps, 10
    // a frame for a drag of 60, and the last one lands on the point where the callers let go.
    Pointer::Press(from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Pointer::Move(from + by * (static_cast<float>(frame) / DragFrames));
        session.RunFrames();
    }
}

/// The part of a drag that the scroller can follow.
Vec2 UsefulPart(const SceneObject& scroller, Vec2 drag) {
    if (!scroller.Has(ScrollView::Mark)) return drag;
    const ScrollView view(scroller);
    const bool horizontal = view.Number("horizontal") != 0;
    // Positive when the scroll value has to grow, which takes a finger moving left or towards
    // positive y.
    const float wanted = horizontal ? -drag.x : drag.y;
    // What is left to scroll that way. It only decides whether to drag at all and does not shorten
    // the drag; the empty result at either end makes DragNearer() try another scroller.
    const float room = wanted > 0 ? view.MaxScroll() - view.Scroll() : view.Scroll();
    if (room < 1) return {};
    return horizontal ? Vec2{drag.x, 0} : Vec2{0, drag.y};
}

/// A caption that lies on a button without being inside it names that button too.
void LendCaptions(Sightings& sightings) {
    // The last control met so far. A text inside it is skipped, which relies on a control being
    // listed ahead of its own texts.
    SceneObject lastControl;
    for (const Sighting& caption : sightings) {
        if (Sight::IsControl(caption)) lastControl = caption.object;
        if (caption.kind != Sighting::Kind::Text || !caption.reachable) continue;
        if (lastControl && Sight::IsInside(caption.object, lastControl)) continue;
        const std::string hit = Inspector::PathAt(caption.point);
        for (Sighting& button : sightings) {
            if (button.kind != Sighting::Kind::Button || !button.reachable || button.path != hit) continue;
            // A button "Go" under the caption "Play" becomes "Go | Play", and either can match a
            // target.
            if (button.object.ScreenRect().Contains(caption.point)) button.text += " | " + caption.text;
        }
    }
}

Sightings Candidates(std::string_view target, int ordinal) {
    Sightings sightings = Inspector::Look();
    // Has to come before the erase, which drops captions that are not controls themselves.
    LendCaptions(sightings);
    std::erase_if(sightings, std::not_fn(Sight::IsControl));
    Sightings matches = Sight::BestMatches(std::move(sightings), target);
    if (ordinal == 0) return matches;
    // Too high an ordinal gives nothing instead of failing, so Seek() goes on waiting for more
    // matches to appear.
    return ordinal <= std::ssize(matches) ? Sightings{matches[ordinal - 1]} : Sightings{};
}

/// Waits and drags until one of what `look` gives is `wanted`.
template <class Look, class Wanted>
std::optional<Sighting> Seek(Session& session, Look look, Wanted wanted) {
    std::optional<Sighting> found;
    Sightings seen;
    const auto search = [&] {
        seen = look();
        if (const auto first = std::ranges::find_if(seen, wanted); first != seen.end()) found = *first;
        return found.has_value();
    };
    const auto dragToOne = [&] {
        // Stops at the first one that could be dragged, because the drag makes the other sightings
        // out of date.
        return std::ranges::any_of(seen,
                                   [&](const Sighting& one) { return !one.reachable && DragNearer(session, one); });
    };

    // Counted across the whole search, not for each check. The condition below drags and looks
    // again in a loop, so frames also run inside it.
    int drags = 0;
    session.RunUntil(
        [&] {
            while (!search() && drags < MostDrags && dragToOne()) ++drags;
            return found.has_value();
        },
        PatienceSeconds);
    return found;
}

}  // namespace

bool DragNearer(Session& session, const Sighting& wanted) {
    const Sightings sightings = Inspector::Look();
    // Goes from the last sighting to the first. Where scrollers are nested, one that cannot move
    // far enough is passed over and another around the target gets its turn.
    for (const Sighting& scroller : std::views::reverse(sightings)) {
        if (scroller.kind != Sighting::Kind::Scroller || !IsReady(scroller)) continue;
        if (!Sight::IsInside(wanted.object, scroller.object)) continue;
        const Vec2 drag = UsefulPart(scroller.object, scroller.point - wanted.point);
        if (drag.Length() < ShortestDrag) continue;
        // Too long a drag is scaled down: 1200 becomes 900, and Seek() makes up the rest with
        // further drags. The check above also keeps a length of zero out of the division.
        Drag(session, scroller.point, drag * std::min(1.f, LongestDrag / drag.Length()));
        return true;
    }
    return false;
}

Vec2 Reach(Session& session, std::string_view target, int ordinal) {
    if (ordinal < 0) Fail("Targets are counted from 1");
    const auto look = [&] { return Candidates(target, ordinal); };
    if (const std::optional<Sighting> found = Seek(session, look, IsReady)) return found->point;

    // Looks afresh after the wait ran out, to explain the failure by what is on the screen now.
    const Sightings candidates = look();
    if (candidates.empty()) Fail("There is nothing to tap that fits \"{}\"", target);
    const Sighting& nearest = candidates.back();
    if (!nearest.onScreen) Fail("{} is off the screen", nearest.path);
    // IsReady() asks for reachable and interactable, so for a reachable one the second is left to
    // blame.
    if (nearest.reachable) Fail("{} is disabled", nearest.path);
    const std::string cover = Inspector::PathAt(nearest.point);
    if (cover.empty()) Fail("{} lets taps through", nearest.path);
    Fail("{} is covered by {}", nearest.path, cover);
}

void ScrollTo(Session& session, std::string_view target) {
    // Takes any sighting, not just controls, and asks only that it be reachable, so a disabled
    // button will do.
    const auto look = [&] { return Sight::BestMatches(Inspector::Look(), target); };
    if (!Seek(session, look, &Sighting::reachable)) Fail("\"{}\" cannot be brought into view", target);
}

void Tap(Session& session, std::string_view target, int ordinal) {
    TapAt(session, Reach(session, target, ordinal));
}

void TapAt(Session& session, Vec2 point) {
    session.Start();
    // Both in one frame, so that a moving button cannot slip away in between.
    Pointer::Press(point);
    Pointer::Release(point);
    session.RunFrames(2);
}

void Drag(Session& session, Vec2 from, Vec2 by) {
    session.Start();
    PressAndMove(session, from, by);
    // The pointer is still down during this rest.
    session.RunSeconds(RestSeconds);
    Pointer::Release(from + by);
    session.RunFrames(2);
}

void Fling(Session& session, Vec2 from, Vec2 by) {
    session.Start();
    PressAndMove(session, from, by);
    Pointer::Release(from + by);
    session.RunFrames(2);
}

}  // namespace Tessal::Drive::Finger
