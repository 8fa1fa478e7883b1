#include "game/core/loading/LoadingScreen.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/Cloud.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/loading/LoadingNotice.h"
#include "game/core/scenes/SceneSwitcher.h"
#include "game/core/services/Analytics.h"
#include "game/core/services/RemoteConfig.h"
#include "game/state/save/Database.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

/// The fetch doubles as the test of the connection.
Task<bool> FetchConfiguration() {
    const auto config = std::make_shared<RemoteConfig>(App::cloud->config);
    App::remoteConfig = config;
    co_return co_await config->FetchDataAsync();
}

bool IsVersionAllowed() {
    const int minimum = App::remoteConfig->GetInt("minimum_game_version");
    const std::optional<int> version = Strings::ParseInt(Device::AppVersion());
    if (!version) throw FormatError("The game's version is not a whole number: " + Device::AppVersion());
    Log::Info("Checking version - cur: {}, minimum version: {}", *version, minimum);
    return *version >= minimum;
}

/// True once for each installation.
bool ConsumeFirstOpening() {
    constexpr const char* Preference = "FirstTimeOpening";
    if (Preferences::GetInt(Preference, 1) != 1) {
        Log::Info("Not first time opening");
        return false;
    }
    Log::Info("First time opening");
    Preferences::SetInt(Preference, 0);
    return true;
}

/// Whether this is still the device that last started a game. Only the stored record can tell of another one.
Task<bool> IsSessionFresh() {
    try {
        const DocumentSnapshot stored = co_await App::db->GameDoc().Get();
        if (const auto device = stored.Data().find("lastDevice");
            device != stored.Data().end() && device->is_string()) {
            co_return device->get<std::string>() == Device::Id();
        }
    } catch (const CloudError& error) {
        Log::Warning("Could not read which device played last: {}", error.what());
    }
    co_return App::save->games->SessionFresh();
}

}  // namespace

TESSAL_COMPONENT(LoadingScreen);

void LoadingScreen::OnCreate() {
    Subscribe(TitleEvents::OnTryLoadAgain, &LoadingScreen::OnTryLoadAgain);
    // The records have loaded. A spinner left turning under the platform would have it redrawn every frame.
    Subscribe(CommonEvents::OnSceneOverlayFadeOut, [this] { self.Set("busy", false); });
}

void LoadingScreen::InitializeScreen(LoadingSource newSource) {
    Log::Info("Initializing loading screen: {}", EnumName(newSource));
    source = newSource;
    App::cloud->telemetry.ReportActivation();
    TryLoad();
}

void LoadingScreen::OnTryLoadAgain() {
    // The title's screen stays under the platform, where it must not answer the retry of a later one.
    if (std::exchange(awaitsRetry, false)) TryLoad();
}

Task<> LoadingScreen::TryLoad() {
    loadingOverlayCg.KillTweens();
    loadingOverlayCg.SetAlpha(0);
    loadingOverlayCg.SetBlocksInput(false);
    try {
        co_await (source == LoadingSource::TitleScreen ? TryTitleScreenLoad() : TryIdleScreenLoad());
    } catch (const std::exception& error) {
        App::LogException(error);
        ShowNoInternet();
    }
}

Task<> LoadingScreen::TryTitleScreenLoad() {
    ShowOverlay();
    if (!co_await FetchConfiguration()) co_return ShowNoInternet();
    co_await App::InitializeBase();

    if (IsVersionAllowed()) {
        co_await OpenSessionOrShowTitle();
    } else {
        ShowGameUpdateRequired();
    }
    Analytics::LogEventSimple("new_session");
}

Task<> LoadingScreen::OpenSessionOrShowTitle() {
    // A sign-in that is there at the very first start was left behind by an earlier installation.
    const bool leftBehind = ConsumeFirstOpening() && !App::IsDebugBuild();
    if (App::IsSessionActive() && !leftBehind) {
        const SaveData::DataStatus status = co_await App::save->UserDataExists();
        if (status == SaveData::DataStatus::Exists) co_return TitleEvents::FireOpenPlatform();
    }
    App::save->Logout();
    HideOverlay();
}

Task<> LoadingScreen::TryIdleScreenLoad() {
    if (!co_await FetchConfiguration()) co_return ShowNoInternet();

    if (!IsVersionAllowed()) {
        ShowGameUpdateRequired();
    } else if (App::save->signedIn) {
        co_await ContinueSessionOrRestart();
    } else {
        Destroy();
    }
    Analytics::LogEventSimple("new_session");
}

Task<> LoadingScreen::ContinueSessionOrRestart() {
    // Until it is known that no other device has played meanwhile, a save could overwrite that device's progress.
    App::save->DisableSaving();

    if (!co_await App::save->LoadUserData()) {
        App::save->Logout();
        StartRoutine(ReturnToTitle(true));
    } else if (co_await IsSessionFresh()) {
        App::save->EnableSaving();
        Destroy();
    } else {
        loadingOverlayCg.SetAlpha(1);
        StartRoutine(ReturnToTitle(false));
    }
}

Routine LoadingScreen::ReturnToTitle(bool fade) {
    const auto isIdle = [switcher = App::global.GetComponent<SceneSwitcher>()] { return !switcher->IsLoading(); };
    co_await Until(isIdle);
    if (fade) co_await App::FadeToScene(SceneName::TitleScene, false);
    co_await Until(isIdle);
    // A fade that another change of scene overtook does not go on, but a player signed out belongs at the title.
    if (!fade || Scenes::ActiveName() != "TitleScene") {
        App::GoToScene(SceneName::TitleScene);
        co_await Until(isIdle);
    }
    Destroy();
}

void LoadingScreen::ShowOverlay() {
    loadingOverlayCg.KillTweens();
    loadingOverlayCg.FadeTo(1, 0.5f);
    loadingOverlayCg.SetBlocksInput(true);
    self.Set("busy", true);
}

void LoadingScreen::HideOverlay() {
    TitleEvents::FireShowTitleScreen();
    loadingOverlayCg.KillTweens();
    loadingOverlayCg.FadeTo(0, 0.5f).OnComplete(this, [this] { Destroy(); });
    loadingOverlayCg.SetBlocksInput(false);
}

void LoadingScreen::ShowNoInternet() {
    ShowOverlay();
    self.Set("busy", false);
    awaitsRetry = true;
    notice->ShowNoInternet();
}

void LoadingScreen::ShowGameUpdateRequired() {
    ShowOverlay();
    self.Set("busy", false);
    notice->ShowGameUpdateRequired();
}

}  // namespace Tessal
