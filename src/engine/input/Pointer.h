#pragma once

#include <string_view>

#include "base/Math.h"

namespace Tessal {

/// The mouse or the first finger, in screen positions. What it does takes effect at the start of the next frame.
/// The window feeds it, and so can a script or a test.
namespace Pointer {

void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
/// Ends a press without a tap.
void Cancel();
/// A positive distance scrolls towards the end of the content.
void Wheel(Vec2 position, float distance);

/// For the frame loop.
void Dispatch();

}  // namespace Pointer

/// Keys for the input field that has the focus, as a script or a test types them.
namespace Keyboard {

enum class Key { Enter, Tab, Backspace, SelectAll };

/// False when no field has the focus.
bool Type(std::string_view text);
bool Press(Key key);

}  // namespace Keyboard
}  // namespace Tessal
