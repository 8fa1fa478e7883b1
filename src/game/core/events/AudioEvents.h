#pragma once

#include "base/Event.h"
#include "engine/audio/Sound.h"

namespace Tessal {

enum class SfxType { Next, Back, Open, Close, Good, Bad, Achievement, Confirm };

/// Requests to the scene's AudioController. Delays are in seconds.
class AudioEvents {
public:
    // ---- Music

    /// With `revertToPrevBgm`, the music that played before this one follows the fade.
    static inline Event<float, float, bool> OnFadeOutMusic;
    static void FireFadeOutMusic(float duration, float delay, bool revertToPrevBgm) {
        OnFadeOutMusic.Raise(duration, delay, revertToPrevBgm);
    }

    /// The scene's own music.
    static inline Event<> OnPlayBgm;
    static void FirePlayBgm() { OnPlayBgm.Raise(); }

    static inline Event<Sound, float> OnPlayNewBgm;
    static void FirePlayNewBgm(const Sound& audioClip, float delay) { OnPlayNewBgm.Raise(audioClip, delay); }

    /// The player switched the music or the effects.
    static inline Event<> OnVolumeChange;
    static void FireVolumeChange() { OnVolumeChange.Raise(); }

    // ---- Effects

    static inline Event<Sound, float> OnPlaySfx;
    static void FirePlaySfx(const Sound& sfx, float delay) { OnPlaySfx.Raise(sfx, delay); }

    static inline Event<SfxType, float> OnPlayPlatformSfx;
    static void FirePlayPlatformSfx(SfxType type, float delay) { OnPlayPlatformSfx.Raise(type, delay); }

    // ---- The adventure's interface sounds

    static inline Event<> OnPlayNextSfx;
    static void FirePlayNextSfx() { OnPlayNextSfx.Raise(); }

    static inline Event<> OnPlayBackSfx;
    static void FirePlayBackSfx() { OnPlayBackSfx.Raise(); }

    static inline Event<> OnPlayOpenSfx;
    static void FirePlayOpenSfx() { OnPlayOpenSfx.Raise(); }

    static inline Event<> OnPlayCloseSfx;
    static void FirePlayCloseSfx() { OnPlayCloseSfx.Raise(); }

    /// Next, Back, Open or Close only.
    static inline Event<SfxType> OnPlayVodizoSfx;
    static void FirePlayVodizoSfx(SfxType type) { OnPlayVodizoSfx.Raise(type); }
};

}  // namespace Tessal
