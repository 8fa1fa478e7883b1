#pragma once

namespace Tessal::Launch {

/// When the environment asks this program to stand for a launch, plays it and ends the process at its first frame.
void PlayIfAsked();

}  // namespace Tessal::Launch
