#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/Sound.h"

namespace Tessal {

/// One playing of a sound, shared between the source that started it and the mixer's thread.
struct Playback {
    enum class Kind { OneShot, Once, Loop };

    Playback(Sound sound, Kind kind, float volume) : sound(std::move(sound)), kind(kind), volume(volume) {}

    const Sound sound;
    const Kind kind;
    std::atomic<float> volume;
    /// Set by the source to stop it, and by the mixer when it is over.
    std::atomic<bool> ended = false;
};

namespace Audio {

/// Hands `playback` to the mixer. False when there is none, because the game is silent.
bool Start(std::shared_ptr<Playback> playback);
/// The sum of all that Advance was given.
double Clock();

}  // namespace Audio
}  // namespace Tessal
