/*
 * Holds the one mixer and the frame clock. Open chooses the mixer, Start hands playbacks to it,
 * and Advance moves the clock and, in loopback, renders the same span of sound.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Playback.h"

namespace Tessal::Audio {
namespace {

struct State {
    std::unique_ptr<Mixer> mixer;
    Mode mode = Mode::Silent;
    double clock = 0;
    std::vector<float> mix;
} state;

long FramesAt(double seconds) {
    return std::lround(seconds * LoopbackRate);
}

}  // namespace

Mode Open(Mode mode) {
    Close();
    if (mode == Mode::Silent) return mode;

    state.mixer = mode == Mode::Device ? Mixer::OpenDevice() : Mixer::OpenLoopback(LoopbackRate);
    if (state.mixer) {
        state.mode = mode;
    } else {
        Log::Info("There is no sound device, so the game is silent");
    }
    return state.mode;
}

void Advance(float seconds) {
    const double before = std::exchange(state.clock, state.clock + seconds);
    // Rounds the running total and not each step, so errors do not add up: steps of 1/144 s give
    // 333, 334 and 333 frames, together 1000.
    if (state.mode == Mode::Loopback) state.mixer->Render(FramesAt(state.clock) - FramesAt(before), state.mix);
}

void Close() {
    // The clock survives, because sources keep start times taken from it.
    state = {.clock = state.clock};
}

std::vector<float> TakeMix() {
    return std::exchange(state.mix, {});
}

bool Start(std::shared_ptr<Playback> playback) {
    if (state.mixer) state.mixer->Add(std::move(playback));
    return state.mixer != nullptr;
}

double Clock() {
    return state.clock;
}

}  // namespace Tessal::Audio
