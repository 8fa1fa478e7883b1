#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/Voice.h"

namespace Tessal {

struct Playback;

/// An OpenAL device and the voices that play on it. There is one at a time, behind Audio.
class Mixer {
public:
    /// Feeds its voices on a thread of its own, so that a long frame cannot interrupt the music. Null without a device.
    static std::unique_ptr<Mixer> OpenDevice();
    /// Plays only as far as it is asked to Render.
    static std::unique_ptr<Mixer> OpenLoopback(int rate);
    ~Mixer();

    void Add(std::shared_ptr<Playback> playback);
    /// Appends the loopback's next stereo frames to `mix`.
    void Render(long frames, std::vector<float>& mix);

private:
    struct Output;

    explicit Mixer(std::unique_ptr<Output> output);
    void FeedUntilStopped(const std::stop_token& stop);
    void Feed();
    void StartVoice(const std::shared_ptr<Playback>& playback);

    std::unique_ptr<Output> output;
    std::list<Voice> voices;

    std::mutex mutex;
    std::condition_variable_any added;
    std::vector<std::shared_ptr<Playback>> waiting;
    std::jthread feeder;
};

}  // namespace Tessal
