/*
 * Clips are fetched through one queue and played only from a map in memory. The loading calls end
 * in QueueClipToLoad, which appends a key of language pair and question id and starts ProcessQueue
 * if it is idle. ProcessQueue then downloads one key after another, stores each clip and announces
 * it. Playback and length queries look under the current language pair alone, so a clip loaded for
 * another pair is not found until that pair is current.
 */
#include "game/learning/speech/TextToSpeechManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "base/Worker.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/storage/PublicCloudStorage.h"

namespace Tessal {

TESSAL_COMPONENT(TextToSpeechManager);

namespace {

constexpr int Interleave = 3;

// Decoding runs on the worker. The lambda takes over the bytes and copies the name, so it depends
// on nothing in this coroutine's frame.
Task<Sound> DownloadMp3(std::string bucket, std::string file) {
    std::string bytes = co_await App::cloud->http.Get(App::storage->GetFileUrl(bucket, file));
    co_return co_await Worker::Shared().Run([bytes = std::move(bytes), file] { return Sound::Decode(bytes, file); });
}

Task<Sound> DownloadBase64Wav(std::string bucket, std::string file) {
    std::string text = co_await App::storage->GetFileContents(bucket, file, false);
    // When FromBase64 gives no value, an empty string goes to the decoder, so bad text and bad
    // audio are both left to it.
    co_return co_await Worker::Shared().Run(
        [text = std::move(text), file] { return Sound::Decode(Strings::FromBase64(text).value_or(""), file); });
}

}  // namespace

void TextToSpeechManager::OnCreate() {
    Subscribe(CommonEvents::OnPlayQuestionTts, &TextToSpeechManager::PlayClip);
}

void TextToSpeechManager::Initialize() {
    // Read once here, unlike enable_native_audio, which is read again for each download.
    ttsOn = App::remoteConfig->GetBool("tts_on");
}

void TextToSpeechManager::PlayClip(int questionId) {
    Log::Debug("Play tts for question: {}", questionId);
    const Sound clip = CachedClip(questionId);
    const bool muted = App::save->games->muteTextToSpeech;
    // Logged before the early return, so that a card that stays silent can be traced to one of the
    // three conditions.
    Log::Debug("Flags: ttsOn: {} containsKey: {}, muteTts: {}", ttsOn, static_cast<bool>(clip), muted);
    if (!ttsOn || !clip || muted) return;
    try {
        audioSource.clip = clip;
        audioSource.Play();
    } catch (const std::exception& error) {
        Log::Error("Play TTS Exception: {}", error.what());
    }
}

Routine TextToSpeechManager::DelayPlayClip(int questionId, float delay) {
    co_await Seconds(delay);
    // The lookup comes after the wait, so a clip that arrives during the delay is still played,
    // and the language pair is the one current by then.
    PlayClip(questionId);
}

bool TextToSpeechManager::IsQuestionLoaded(int languageId, int questionId) const {
    return ttsAudioClips.contains({languageId, questionId});
}

float TextToSpeechManager::GetClipLength(int questionId) const {
    return CachedClip(questionId).Length();
}

Sound TextToSpeechManager::CachedClip(int questionId) const {
    const auto found = ttsAudioClips.find({CurEducation().curLanguagePairId, questionId});
    return found == ttsAudioClips.end() ? Sound() : found->second;
}

void TextToSpeechManager::LoadClipsInParallel(const std::vector<int>& ids) {
    std::vector<int> dealt;
    // Deals the ids out in strides of three: positions 0 to 6 become 0, 3, 6, 1, 4, 2, 5. Each
    // position comes up exactly once, and an empty list queues nothing.
    for (int first = 0; first < Interleave; ++first) {
        for (int i = first; i < Count(ids); i += Interleave) dealt.push_back(ids[i]);
    }
    LoadClips(CurEducation().curLanguagePairId, dealt);
}

void TextToSpeechManager::LoadClips(int languageId, const std::vector<int>& ids) {
    for (const int id : ids) {
        if (!IsQuestionLoaded(languageId, id)) QueueClipToLoad(languageId, id);
    }
}

void TextToSpeechManager::QueueClipToLoad(int languageId, int questionId) {
    clipsToLoad.push_back({languageId, questionId});
    // One run at a time: a key added while a run is waiting for a download is picked up by that
    // run's loop.
    if (!processingClips) ProcessQueue();
}

void TextToSpeechManager::LoadHighPriorityQuestions() {
    LoadClipsInParallel(CardIds(App::curriculumManager->GetFocusQuestionList()));
}

Task<> TextToSpeechManager::ProcessQueue() {
    processingClips = true;
    // A key leaves the queue after its attempt, whether or not it gave a clip, so a failed one
    // does not hold up the rest.
    for (; !clipsToLoad.empty(); clipsToLoad.pop_front()) {
        const ClipKey key = clipsToLoad.front();
        if (const Sound clip = co_await DownloadClip(key)) {
            ttsAudioClips[key] = clip;
            // The clip is stored first, so a listener can play it at once. An exception that
            // escaped this loop would leave processingClips set, and no later key would start a
            // new run.
            Log::Guarded([&] { CommonEvents::FireTtsLoaded(key.questionId); });
        }
    }
    processingClips = false;
}

Task<Sound> TextToSpeechManager::DownloadClip(ClipKey key) const {
    const LanguagePairData* pair = App::assets->GetLanguagePair(key.languageId);
    if (!pair) co_return {};
    const std::string stem = fmt::format("{}{}", pair->GetDeployment(), key.questionId);
    try {
        // MP3 needs both the pair's own setting and the remote switch; otherwise the Base64 text
        // file of the same stem is fetched.
        if (pair->ttsIsMp3 && App::remoteConfig->GetBool("enable_native_audio")) {
            co_return co_await DownloadMp3(pair->GetTtsBucketName(), stem + ".mp3");
        }
        co_return co_await DownloadBase64Wav(pair->GetTtsBucketName(), stem + ".txt");
    } catch (const FormatError&) {
        App::cloud->telemetry.SetCrashKey("languageId", std::to_string(key.languageId));
        App::cloud->telemetry.SetCrashKey("questionId", std::to_string(key.questionId));
        App::LogException(std::runtime_error("Failed to decode audio clip"));
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    co_return {};
}

}  // namespace Tessal
