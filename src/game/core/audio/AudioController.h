#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

/// A scene's music and effects, at the player's volumes. Most callers go through AudioEvents.
class AudioController : public Component {
public:
    using SfxType = Tessal::SfxType;

    static float BgmVolume();
    static float SfxVolume();
    void SetVolume();

    /// An empty clip means the scene's own music.
    void PlayBgm(const Sound& clip, float delay);
    /// The fade takes a hundred frames for each second of `duration`, and ends early when new music starts.
    Routine StopBgm(float duration, float delay);

    void PlayOnce(const Sound& clip, float delay);
    Routine DelayPlayOnce(Sound clip, float delay);
    /// Both throw for a kind that they have no sound of.
    void PlayPlatformSfx(SfxType sfxType, float delay);
    void PlayVodizoSfx(SfxType sfxType);
    /// The music's generation.
    int BgmNumber() const { return bgmNumber; }

    AudioSource bgmSource;
    AudioSource sfxSource;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFadeOutMusic(float duration, float delay, bool revert);
    void OnPlaySfx(const Sound& sfx, float delay);
    void BackToGame();
    Routine StartBgm(Sound clip, float delay);
    Routine FadeOutVolume(float step);

    Setting<Sound> backgroundMusic{this, "backgroundMusic"};
    Setting<bool> playOnStart{this, "playOnStart", true};
    /// In the order of SfxType.
    Setting<std::vector<Sound>> vodizoSounds{this, "vodizoSounds"};
    Setting<std::vector<Sound>> platformSounds{this, "platformSounds"};

    /// Goes up by one each time music is asked for. A fade ends on seeing that.
    int bgmNumber = 0;
    /// Goes up when asked-for music starts, after its delay: a fade that began in the meantime ends then too, so that
    /// it does not fade out the new music.
    int bgmStarts = 0;
    Sound prevBgm;
    bool revertToPrevBgm = false;
};

}  // namespace Tessal
