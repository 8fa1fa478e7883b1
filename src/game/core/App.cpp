/*
 * Holds the services and state that the whole game shares, and answers common questions about the
 * session, the story, debug rights and the device. The globals start out empty, so several
 * accessors check for null and fall back to a default. ShutDown clears the session's services and
 * the cached debug state, after which the debug lists are read afresh.
 */
#include "game/core/App.h"

#include <algorithm>
#include <optional>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/Cloud.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/core/audio/AudioController.h"
#include "game/core/services/RemoteConfig.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal::App {

// `cloud`, `auth` and `functions` are plain pointers that ShutDown sets to null without deleting.
Cloud* cloud = nullptr;
SceneObject global;
Ref<AssetManager> assets;
Ref<GameSettings> settings;
Ref<TimeManager> time;
Ref<ChallengeManager> challengeManager;
Ref<NotificationsManager> notificationsManager;
Ref<UiHelper> uiHelper;
Ref<TextToSpeechManager> tts;
std::shared_ptr<RemoteConfig> remoteConfig;
std::shared_ptr<SaveData> save;
Auth* auth = nullptr;
CloudFunctions* functions = nullptr;
std::shared_ptr<Database> db;
std::shared_ptr<CurriculumManager> curriculumManager;
std::shared_ptr<PublicCloudStorage> storage;
bool initialized = false;
const LanguagePairData* tempLanguagePairData = nullptr;

namespace {

/// Who gets a debug build, as the first fetched configuration of this run lists them.
struct DebugLists {
    std::vector<std::string> versions;
    std::vector<std::string> nicknames;
    std::vector<std::string> ids;
};
// Filled once and kept until ShutDown, so a configuration fetched later in the run does not change
// it.
std::optional<DebugLists> debugLists;
bool debugToolsEnabled = false;

// Nicknames and ids are lowered here and again when compared, so their case does not matter.
// Versions must match exactly.
DebugLists ReadDebugLists(const RemoteConfig& config) {
    return {.versions = Strings::Split(config.GetString("debug_versions"), ","),
            .nicknames = Strings::Split(Strings::ToLower(config.GetString("debug_nicknames")), ","),
            .ids = Strings::Split(Strings::ToLower(config.GetString("debug_user_ids")), ",")};
}

}  // namespace

// The shared pointers go first, so a destructor that runs here still finds `cloud`, `auth` and
// `functions` set. An object that is also held elsewhere lives on.
void ShutDown() {
    storage.reset();
    curriculumManager.reset();
    db.reset();
    save.reset();
    remoteConfig.reset();
    functions = nullptr;
    auth = nullptr;
    cloud = nullptr;
    initialized = false;
    tempLanguagePairData = nullptr;
    debugLists.reset();
    debugToolsEnabled = false;
}

bool IsSessionActive() {
    return auth && auth->CurrentUser();
}

// Throws when nobody is signed in, so check IsSessionActive() first where that can happen.
std::string UserId() {
    if (!IsSessionActive()) throw std::logic_error("Nobody is signed in");
    return auth->CurrentUser()->id;
}

std::shared_ptr<CardAdventureState> CurCardAdventure() {
    return save && save->games ? save->games->CurCardAdventure() : nullptr;
}

std::shared_ptr<CardAdventureState> StoryState() {
    return save && save->games ? save->games->vodizoCardAdventure : nullptr;
}

// Level 1 stands in while there is no story state.
int AdventurerLevel() {
    const auto story = StoryState();
    return story ? story->hero->Level() : 1;
}

// Before sign-in the temporary pair applies; afterwards the saved one does.
const LanguagePairData* CurLanguagePairData() {
    return save && save->signedIn ? save->edu->CurLanguagePairData() : tempLanguagePairData;
}

bool IsDebugBuild() {
    if (Device::IsDevelopmentBuild()) return true;
    // Until the configuration is ready the answer is false, so it can turn true later in the same
    // run.
    if (!remoteConfig || !remoteConfig->ready) return false;
    if (!debugLists) debugLists = ReadDebugLists(*remoteConfig);

    if (Contains(debugLists->versions, Device::AppVersion())) return true;
    if (IsSessionActive() && Contains(debugLists->ids, Strings::ToLower(UserId()))) return true;
    // An empty nickname is ruled out first, so it cannot match an empty entry in the list.
    return save && save->loaded && !save->user->nickname.empty() &&
           Contains(debugLists->nicknames, Strings::ToLower(save->user->nickname));
}

void AddDebugControlsIfAppropriate() {
    // May be called repeatedly: the panel is registered once, and an early call that finds no
    // debug build leaves a later one free to try again.
    if (debugToolsEnabled || !IsDebugBuild()) return;
    debugToolsEnabled = true;
    DeveloperPanel::Register();
    Log::Info("The developer tools are on");
}

void LogException(const std::exception& exception) noexcept {
    Log::Guarded([&] {
        Log::Error("{}", exception.what());
        // Debug builds only log the exception and do not report it.
        if (cloud && !IsDebugBuild()) cloud->telemetry.ReportException(exception);
    });
}

// Rethrowing is how the held type is found. A std::exception goes to the overload above, anything
// else is only logged, and null does nothing.
void LogException(const std::exception_ptr& exception) noexcept {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        LogException(error);
    } catch (...) {
        Log::Write(Log::Level::Error, Log::Describe(exception));
    }
}

std::string StoreName() {
    return Device::IsAndroid() ? "Play Store" : "App Store";
}

float DeviceDiagonalSizeInInches() {
    return (Screen::PixelSize() / Screen::Dpi()).Length();
}

bool IsTablet() {
    const Vec2 pixels = Screen::PixelSize();
    // The ratio test keeps out large phones. 1080 by 2400 pixels at 400 dpi measure about 6.58
    // inches, but 2400 is not below 2160, so this is no tablet.
    return DeviceDiagonalSizeInInches() > 6.5f && std::max(pixels.x, pixels.y) < 2 * std::min(pixels.x, pixels.y);
}

SceneObject OverlayParent() {
    // Looked up at each call, so no reference is kept across a change of scene.
    return Scenes::FindWithTag("OverlayParent");
}

Ref<AudioController> GetAudioController() {
    return Scenes::FindWithTag("AudioController").GetComponent<AudioController>();
}

}  // namespace Tessal::App
