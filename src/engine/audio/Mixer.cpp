/*
 * Plays sounds through OpenAL, on the default device with a feeding thread, or on a loopback
 * device that renders into memory when asked. Add leaves a playback in `waiting`; Feed takes it
 * from there, turns it into a Voice, and lets the voices queue more audio until they report that
 * they are done. The mutex guards `waiting` alone, since `voices` is touched only by whoever runs
 * Feed, and by the destructor once the thread is gone.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/Log.h"
#include "engine/audio/Playback.h"

namespace Tessal {
namespace {

constexpr std::size_t MostVoices = 32;
// A voice queues four pieces of an eighth of a second, so at 20 ms it is fed many times before it
// could run dry.
constexpr std::chrono::milliseconds FeedingInterval{20};
constexpr long FramesPerFeeding = 1024;

}  // namespace

struct Mixer::Output {
    /// Takes over `device`. Null when that is null or of no use.
    static std::unique_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The limiter keeps layered effects from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        auto output = std::make_unique<Output>(device, alcCreateContext(device, attributes.data()));
        // On failure `output` still owns the device, so its destructor closes it.
        return output->context && alcMakeContextCurrent(output->context) ? std::move(output) : nullptr;
    }

    ~Output() {
        // A context must not be current when it is destroyed, and must be gone before its device
        // closes.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* const device;
    ALCcontext* const context;
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    auto output = Output::Open(alcOpenDevice(nullptr), {});
    if (!output) return nullptr;
    std::unique_ptr<Mixer> mixer(new Mixer(std::move(output)));
    // Started last, when the mixer is complete. The bare pointer holds because the destructor
    // joins the thread.
    mixer->feeder = std::jthread([self = mixer.get()](const std::stop_token& stop) { self->FeedUntilStopped(stop); });
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int rate) {
    auto output = Output::Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate});
    return std::unique_ptr<Mixer>(output ? new Mixer(std::move(output)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Output> output) : output(std::move(output)) {}

Mixer::~Mixer() {
    // Assigning an empty thread stops and joins the old one, so `waiting` needs no lock below. The
    // voices go before `output`, being declared after it, and mark their own playbacks as ended.
    feeder = {};
    for (const auto& playback : waiting) playback->ended = true;
}

void Mixer::Add(std::shared_ptr<Playback> playback) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(playback));
    added.notify_one();
}

void Mixer::Render(long frames, std::vector<float>& mix) {
    // Feeds between chunks, so that voices keep up: 2500 frames are rendered as 1024, 1024 and
    // 452.
    for (; frames > 0; frames -= FramesPerFeeding) {
        Feed();
        const long count = std::min(frames, FramesPerFeeding);
        mix.resize(mix.size() + 2 * count);
        alcRenderSamplesSOFT(output->device, mix.data() + mix.size() - 2 * count, count);
    }
}

void Mixer::FeedUntilStopped(const std::stop_token& stop) {
    const auto hasNews = [this] { return !waiting.empty(); };
    while (!stop.stop_requested()) {
        Feed();
        std::unique_lock lock(mutex);
        if (voices.empty()) {
            added.wait(lock, stop, hasNews);
        } else {
            added.wait_for(lock, stop, FeedingInterval, hasNews);
        }
    }
}

void Mixer::Feed() {
    std::unique_lock lock(mutex);
    // The lock covers only this swap, so Add does not wait while sounds are opened and decoded.
    const auto starting = std::exchange(waiting, {});
    lock.unlock();

    for (const auto& playback : starting) StartVoice(playback);
    for (auto voice = voices.begin(); voice != voices.end();) {
        voice = voice->Feed() ? std::next(voice) : voices.erase(voice);
    }
}

void Mixer::StartVoice(const std::shared_ptr<Playback>& playback) {
    if (playback->ended) return;
    if (voices.size() >= MostVoices) {
        // Voices are appended, so the first one-shot found is the oldest. Without one nothing is
        // dropped, and the list grows past MostVoices.
        const auto oldestOneShot = std::ranges::find_if(voices, &Voice::IsOneShot);
        if (oldestOneShot != voices.end()) voices.erase(oldestOneShot);
    }
    try {
        voices.emplace_back(playback);
    } catch (const std::exception& error) {
        // A Voice whose constructor threw runs no destructor, so the playback is marked here.
        playback->ended = true;
        Log::Error("{}", error.what());
    }
}

}  // namespace Tessal
