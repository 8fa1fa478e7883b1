/*
 * Plays the background music and the sound effects that are asked for through events. Delays are
 * served by routines: PlayBgm hands over to StartBgm, and OnFadeOutMusic goes through StopBgm to
 * FadeOutVolume. Two counters keep these apart: bgmNumber rises when music is asked for and
 * bgmStarts when it begins, and a running fade gives way to either. Volumes come from the player's
 * records, or are the maximum until those are loaded.
 */
#include "game/core/audio/AudioController.h"

#include <stdexcept>

#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr float FadeStepSeconds = 0.01f;

bool AreRecordsLoaded() {
    return App::save && App::save->loaded;
}

// The enumeration's value is the index, so the sounds have to be listed in the order of SfxType. A
// negative value would turn into a huge index and fail the same test.
const Sound& SoundOfKind(const std::vector<Sound>& sounds, SfxType sfxType) {
    const auto index = static_cast<std::size_t>(sfxType);
    if (index >= sounds.size()) throw std::out_of_range("sfxType is out of range: " + EnumName(sfxType));
    return sounds[index];
}

}  // namespace

TESSAL_COMPONENT(AudioController);

void AudioController::OnCreate() {
    Subscribe(AudioEvents::OnFadeOutMusic, &AudioController::OnFadeOutMusic);
    Subscribe(AudioEvents::OnPlayBgm, [this] { PlayBgm({}, 0); });
    Subscribe(AudioEvents::OnPlayNewBgm, &AudioController::PlayBgm);
    Subscribe(AudioEvents::OnVolumeChange, &AudioController::SetVolume);
    Subscribe(AudioEvents::OnPlaySfx, &AudioController::OnPlaySfx);
    Subscribe(AudioEvents::OnPlayPlatformSfx, &AudioController::PlayPlatformSfx);
    Subscribe(AudioEvents::OnPlayVodizoSfx, &AudioController::PlayVodizoSfx);
    Subscribe(AudioEvents::OnPlayNextSfx, [this] { PlayVodizoSfx(SfxType::Next); });
    Subscribe(AudioEvents::OnPlayBackSfx, [this] { PlayVodizoSfx(SfxType::Back); });
    Subscribe(AudioEvents::OnPlayOpenSfx, [this] { PlayVodizoSfx(SfxType::Open); });
    Subscribe(AudioEvents::OnPlayCloseSfx, [this] { PlayVodizoSfx(SfxType::Close); });
    Subscribe(PlatformEvents::OnReturnToGame, &AudioController::BackToGame);
    bgmSource.loop = true;
}

void AudioController::OnStart() {
    SetVolume();
    // Music asked for before the start has already raised bgmNumber, and then the scene's own
    // music stays out of its way.
    if (playOnStart && bgmNumber == 0) {
        bgmSource.clip = backgroundMusic;
        bgmSource.Play();
    }
}

float AudioController::BgmVolume() {
    return AreRecordsLoaded() ? App::save->games->curBgmVolume : GameSaveData::MaxBgmVolume;
}

float AudioController::SfxVolume() {
    return AreRecordsLoaded() ? App::save->games->curSfxVolume : GameSaveData::MaxSfxVolume;
}

void AudioController::SetVolume() {
    bgmSource.SetVolume(BgmVolume());
    sfxSource.SetVolume(SfxVolume());
}

void AudioController::PlayBgm(const Sound& clip, float delay) {
    // Copied before prevBgm changes, because FadeOutVolume passes prevBgm itself as `clip`. The
    // other way round, a revert would play the music that has just faded.
    const Sound next = clip ? clip : *backgroundMusic;
    prevBgm = bgmSource.clip;
    bgmSource.SetVolume(BgmVolume());
    StartRoutine(StartBgm(next, delay));
    ++bgmNumber;
}

// Takes the clip by value: the routine outlives the call that starts it, and a reference to the
// caller's local would dangle.
Routine AudioController::StartBgm(Sound clip, float delay) {
    co_await Seconds(delay);
    ++bgmStarts;
    bgmSource.clip = clip;
    bgmSource.SetVolume(BgmVolume());
    bgmSource.Play();
}

void AudioController::BackToGame() {
    PlayBgm(backgroundMusic, 1);
}

void AudioController::OnFadeOutMusic(float duration, float delay, bool revert) {
    revertToPrevBgm = revert;
    StartRoutine(StopBgm(duration, delay));
}

Routine AudioController::StopBgm(float duration, float delay) {
    co_await Seconds(delay);
    if (duration <= 0) {
        bgmSource.Stop();
    } else {
        // At volume 0.5, a fade of 0.25 seconds makes 25 steps of 0.02 each. The branch above
        // keeps a duration of zero out of the division.
        StartRoutine(FadeOutVolume(bgmSource.Volume() / (duration / FadeStepSeconds)));
    }
}

Routine AudioController::FadeOutVolume(float step) {
    // Both counters are needed. Music asked for with a delay of 1 second is in bgmNumber at once,
    // so a fade that begins during that delay can't notice it there; bgmStarts rises when the
    // music begins, and the fade then leaves its volume alone.
    const int fadingNumber = bgmNumber;
    const int startsBefore = bgmStarts;
    // A source that is already silent gives a step of 0, and the loop ends after one pass.
    do {
        co_await Seconds(FadeStepSeconds);
        if (bgmNumber > fadingNumber || bgmStarts > startsBefore) co_return;
        bgmSource.SetVolume(bgmSource.Volume() - step);
    } while (step > 0 && bgmSource.Volume() > 0);

    // Stopped before the volume goes back up, so that the old music is not heard again.
    bgmSource.Stop();
    bgmSource.SetVolume(BgmVolume());
    if (revertToPrevBgm && prevBgm) {
        // Cleared first, so that one request reverts once.
        revertToPrevBgm = false;
        PlayBgm(prevBgm, 0);
    }
}

void AudioController::OnPlaySfx(const Sound& sfx, float delay) {
    Log::Debug("Play sfx: {} delay: {}", sfx.Name(), delay);
    PlayOnce(sfx, delay);
}

void AudioController::PlayPlatformSfx(SfxType sfxType, float delay) {
    PlayOnce(SoundOfKind(platformSounds, sfxType), delay);
}

void AudioController::PlayVodizoSfx(SfxType sfxType) {
    PlayOnce(SoundOfKind(vodizoSounds, sfxType), 0);
}

void AudioController::PlayOnce(const Sound& clip, float delay) {
    StartRoutine(DelayPlayOnce(clip, delay));
}

Routine AudioController::DelayPlayOnce(Sound clip, float delay) {
    co_await Seconds(delay);
    // The title's controller starts before the player's records, and so the player's volume, are known.
    sfxSource.SetVolume(SfxVolume());
    sfxSource.PlayOneShot(clip);
}

}  // namespace Tessal
