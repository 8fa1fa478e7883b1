/*
 * Brings up the services that App names, in two stages. LoadBase binds the components of the
 * persistent object and subscribes to deep links; InitializeBase then makes the records, the
 * database, the curriculum and the storage client, and suspends while that client is authorised.
 * The second stage uses challengeManager, tts and notificationsManager, so LoadBase has to come
 * first. The frame rate lives in the device's preferences and is applied from there.
 */
#include <cstdlib>

#include "base/Log.h"
#include "cloud/Cloud.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/clock/TimeManager.h"
#include "game/core/helpers/UiHelper.h"
#include "game/core/services/Analytics.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/speech/TextToSpeechManager.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"
#include "game/state/storage/PublicCloudStorage.h"

namespace Tessal::App {
namespace {

constexpr const char* FrameRatePreference = "FrameRateId";

// At file level because it has to outlast LoadBase; a local would be destroyed on return.
Subscription deepLinks;

// The environment variable wins whenever it is set. The null test is needed because a std::string
// must not be built from a null pointer.
std::string AttributionId() {
    const char* id = std::getenv("TESSAL_ATTRIBUTION_ID");
    return id ? id : "tessal-saga";
}

}  // namespace

void LoadBase() {
    Log::Info("LOAD BASE");
    LockFrameRate();
    global = Scenes::FindWithTag("GlobalObject");
    Analytics::TryGiveConsent();

    assets = global.GetComponent<AssetManager>();
    assets->Initialize();
    settings = global.GetComponent<GameSettings>();
    tts = global.GetComponent<TextToSpeechManager>();
    time = global.GetComponent<TimeManager>();
    time->Initialize();
    challengeManager = global.GetComponent<ChallengeManager>();
    uiHelper = global.GetComponent<UiHelper>();
    notificationsManager = global.AddComponent<NotificationsManager>();
    notificationsManager->Initialize();

    deepLinks = Device::OnDeepLink.Subscribe(global.AsTarget(), OnDeepLinkActivated);
    cloud->telemetry.StartAttribution(AttributionId());
}

Task<> InitializeBase() {
    if (initialized) {
        // This is what lets "Reload Game" recover from a start at which the storage was out of reach.
        if (!storage->IsAuthorized()) co_await storage->AuthorizeAccount();
        co_return;
    }

    challengeManager->LoadStarsToAdvanceRanks();
    Log::Info("INIT BASE");
    save = std::make_shared<SaveData>();
    auth = &cloud->auth;
    functions = &cloud->functions;
    db = std::make_shared<Database>();
    // The "LOAD BASE" and "INIT BASE" lines come before this, so every build logs them at the
    // earlier console level.
    if (!IsDebugBuild()) Log::SetConsoleLevel(Log::Level::Error);

    curriculumManager = std::make_shared<CurriculumManager>();
    storage = std::make_shared<PublicCloudStorage>();
    co_await storage->AuthorizeAccount();

    if (tts) tts->Initialize();
    notificationsManager->CheckOpenedByNotification();
    // Set last: if the authorisation throws, the flag stays false and a later call goes through
    // all the steps again.
    initialized = true;
}

void LockFrameRate() {
    const int framesPerSecond = Preferences::GetInt(FrameRatePreference) == 1 ? 60 : 30;
    Time::SetTargetFrameRate(framesPerSecond);
    Log::Info("Frame rate: {}", framesPerSecond);
}

void SetFrameRate(int id) {
    // Stored first, because LockFrameRate takes the id from the preferences and not from an
    // argument.
    Preferences::SetInt(FrameRatePreference, id);
    LockFrameRate();
}

void OnDeepLinkActivated(const std::string& url) {
    Analytics::LogEventDetailed("deepLink", {{"tag", url}});
}

}  // namespace Tessal::App
