/*
 * Starts playbacks and shares them with the mixer, steering them afterwards through their `ended`
 * and `volume`. When no mixer takes a clip, the frame clock decides how long it counts as playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Playback.h"

namespace Tessal {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    StopClip();
    if (!clip) return;
    current = std::make_shared<Playback>(clip, loop ? Playback::Kind::Loop : Playback::Kind::Once, volume);
    if (!Audio::Start(current)) silentSince = Audio::Clock();
}

void AudioSource::PlayOneShot(const Sound& sound) {
    if (!sound) return;
    // Clears out what has ended, so the list does not grow with each call.
    std::erase_if(oneShots, [](const auto& oneShot) { return oneShot->ended.load(); });
    auto oneShot = std::make_shared<Playback>(sound, Playback::Kind::OneShot, volume);
    if (Audio::Start(oneShot)) oneShots.push_back(std::move(oneShot));
}

void AudioSource::Stop() {
    StopClip();
    for (const auto& oneShot : oneShots) oneShot->ended = true;
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    if (!current || current->ended) return false;
    // Without a mixer a loop plays until it is stopped.
    if (!silentSince || current->kind == Playback::Kind::Loop) return true;
    // A clip of 2 s begun at 10 is playing at 11.5, but no longer at 12.
    return Audio::Clock() - *silentSince < current->sound.Length();
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (current) current->volume = volume;
    for (const auto& oneShot : oneShots) oneShot->volume = volume;
}

void AudioSource::StopClip() {
    if (current) current->ended = true;
    current.reset();
    silentSince.reset();
}

}  // namespace Tessal
