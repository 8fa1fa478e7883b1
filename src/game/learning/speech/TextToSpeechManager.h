#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace Tessal {

class LanguagePairData;

/// Downloads the cards' speech clips ahead of use, one at a time, keeps them for the whole run, and plays them. A
/// question id is a card's id. Where no language is named, it is the current pair.
class TextToSpeechManager : public Component {
public:
    void Initialize();

    /// Plays nothing, and fetches nothing, when the clip has not arrived.
    void PlayClip(int questionId);
    Routine DelayPlayClip(int questionId, float delay);
    bool IsQuestionLoaded(int languageId, int questionId) const;
    /// In seconds; 0 when the clip has not arrived.
    float GetClipLength(int questionId) const;

    /// Every third clip first, so that the arrivals are spread over the list.
    void LoadClipsInParallel(const std::vector<int>& ids);
    void LoadClips(int languageId, const std::vector<int>& ids);
    /// Raises CommonEvents::OnTtsLoaded when it arrives. One that cannot be had is skipped.
    void QueueClipToLoad(int languageId, int questionId);
    /// Those of the next battle's deck.
    void LoadHighPriorityQuestions();

    AudioSource audioSource;
    bool ttsOn = true;

private:
    struct ClipKey {
        auto operator<=>(const ClipKey&) const = default;

        int languageId;
        int questionId;
    };

    void OnCreate() override;
    Sound CachedClip(int questionId) const;
    Task<> ProcessQueue();
    /// Empty when it fails.
    Task<Sound> DownloadClip(ClipKey key) const;

    std::map<ClipKey, Sound> ttsAudioClips;
    std::deque<ClipKey> clipsToLoad;
    bool processingClips = false;
};

}  // namespace Tessal
