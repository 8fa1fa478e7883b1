#pragma once

#include <string_view>

#include "base/Math.h"
#include "engine/Inspector.h"

namespace Tessal::Drive {

class Session;

/// What a player does with one finger. It all goes through the engine's hit-testing, and takes frames.
namespace Finger {

/// Waits a few seconds for the target (see Sight.h) to take taps, dragging it into view if it is scrolled away, and
/// gives a point at which a press reaches it. `ordinal` counts from 1 among all that fit; 0 takes the first that can
/// be tapped. Fails the script, saying what is in the way.
Vec2 Reach(Session& session, std::string_view target, int ordinal = 0);
/// Drags until a text or a control that the target fits is in view.
void ScrollTo(Session& session, std::string_view target);
/// Makes one drag that brings it nearer the middle of a scroller around it, along the way that the scroller moves.
/// False when no scroller can bring it nearer.
bool DragNearer(Session& session, const Inspector::Sighting& wanted);

void Tap(Session& session, std::string_view target, int ordinal = 0);
void TapAt(Session& session, Vec2 point);
/// A drag rests before it lets go, so that nothing moves on; a fling does not.
void Drag(Session& session, Vec2 from, Vec2 by);
void Fling(Session& session, Vec2 from, Vec2 by);

}  // namespace Finger
}  // namespace Tessal::Drive
