#pragma once

#include <vector>

/// Where all sources are heard. The frame loop drives it, on the main thread. Until it is opened the game is silent.
namespace Tessal::Audio {

enum class Mode {
    /// The default sound device.
    Device,
    /// Nothing is decoded or mixed, and a sound lasts as long as its length on the frame clock.
    Silent,
    /// The mix is made in step with the frame clock and kept for TakeMix.
    Loopback
};

constexpr int LoopbackRate = 48'000;

/// Returns the mode that it got, which is Silent when there is no sound device.
Mode Open(Mode mode);
/// Once a frame, with the unscaled time that has passed.
void Advance(float seconds);
/// Ends all that can be heard.
void Close();

/// What the loopback has played since the last call: left and right samples in turn, from -1 to 1.
std::vector<float> TakeMix();

}  // namespace Tessal::Audio
