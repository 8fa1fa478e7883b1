#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Sound.h"

namespace Tessal {

struct Playback;

/// Plays one clip at a time, and any number of one-shots over it, all at its volume. Decoding is left to the
/// mixer. What it plays ends with it. Main thread only.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Starts `clip` from its beginning, in place of the clip that was playing.
    void Play();
    /// Plays `sound` over whatever is playing.
    void PlayOneShot(const Sound& sound);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Whether the clip is playing; one-shots do not count.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    /// Kept between 0 and 1. It also changes what is already playing.
    void SetVolume(float newVolume);

    /// Both take effect at the next Play.
    Sound clip;
    bool loop = false;

private:
    void StopClip();

    float volume = 1;
    std::shared_ptr<Playback> current;
    /// When `current` began on the frame clock, if no mixer took it.
    std::optional<double> silentSince;
    std::vector<std::shared_ptr<Playback>> oneShots;
};

}  // namespace Tessal
