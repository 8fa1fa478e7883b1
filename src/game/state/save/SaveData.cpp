/*
 * Loads the player's records from the cloud, creates them at registration, and writes changes back
 * on a timer. Changes only raise a flag, and ProcessSaves writes the flagged records at its next
 * tick. Two gates guard each write: saving must be enabled, and recordsOwner must be the signed-in
 * user. Loading and registration close these gates while records are being swapped, and set the
 * owner only once the records are complete, so one account's records do not reach another's
 * documents.
 */
#include "game/state/save/SaveData.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "cloud/Cloud.h"
#include "game/champions/record/ChampionsSaveData.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/platform/games/GameData.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/save/Database.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {
namespace {

constexpr double SaveIntervalSeconds = 1;
constexpr int UserReadAttempts = 3;
constexpr double UserReadPauseSeconds = 2;

std::string CurrentUserText() {
    return App::IsSessionActive() ? App::UserId() : "none";
}

/// Logs a failure before passing it on.
Task<DocumentSnapshot> ReadDocument(DocumentReference document) {
    try {
        co_return co_await document.Get();
    } catch (const CloudError& error) {
        Log::Error("Exception: {}", error.what());
        throw;
    }
}

/// Nothing when the read failed.
Task<std::optional<DocumentSnapshot>> TryReadUserDocument() {
    try {
        co_return co_await ReadDocument(App::db->UserDoc());
    } catch (const CloudError&) {
        co_return std::nullopt;
    }
}

}  // namespace

void SaveData::SaveGame() {
    Log::Debug("Queue save game");
    // Only a flag, so ten calls within one interval end in a single write.
    saveGame = true;
}

void SaveData::SaveEdu() {
    Log::Debug("Queue save edu");
    saveEdu = true;
}

void SaveData::SaveUser() {
    saveUser = true;
}

void SaveData::DisableSaving() {
    Log::Info("Disabling saving");
    savingEnabled = false;
}

void SaveData::EnableSaving() {
    Log::Info("Enabling saving");
    savingEnabled = true;
}

void SaveData::SetSaveTimer() {
    saveTimer.Start(SaveIntervalSeconds, [this] { ProcessSaves(); });
}

void SaveData::StopSaveTimer() {
    saveTimer.Stop();
}

void SaveData::ProcessSaves() {
    // Returns before any flag is cleared, so changes queued while saving is off are written once
    // it is on again.
    if (!savingEnabled || !OwnsRecords()) return;
    // The flag is cleared before the write, so a request that arrives during Save stays queued for
    // the next tick.
    if (std::exchange(saveGame, false)) {
        Log::Debug("SAVING GAME");
        games->Save();
    }
    if (std::exchange(saveEdu, false)) {
        Log::Debug("SAVING EDU");
        edu->Save();
    }
    if (std::exchange(saveUser, false)) {
        Log::Debug("SAVING USER");
        user->Save();
    }
}

bool SaveData::OwnsRecords() const {
    // The owner is empty while records load, which makes this false until they belong together.
    return App::IsSessionActive() && App::UserId() == recordsOwner;
}

void SaveData::Logout() {
    App::auth->SignOut();
    // With this off, the next SetUserData builds a new record instead of refreshing the old one,
    // even for the same user.
    signedIn = false;
    DisableSaving();
    Log::Info("Now logged out. Current session ID: {}", CurrentUserText());
}

void SaveData::SaveAndLogout() {
    // Must run before the logout: without a session OwnsRecords is false, and the queued changes
    // would not be written.
    Log::Guarded([this] { ProcessSaves(); });
    Logout();
}

Task<> SaveData::LoadOrCreateAll(bool controlSaving) {
    const std::string userId = App::UserId();
    Log::Info("LoadOrCreateAll: userID {}", userId);
    App::cloud->telemetry.SetCrashKey("userId", userId);
    if (controlSaving) DisableSaving();
    // Closes the owner gate even when the caller keeps control of saving. If a read fails it stays
    // closed, so a partly loaded set is not written.
    recordsOwner.clear();
    // The loaders take their paths from the database, so it must point at this user before they
    // start.
    App::db->Initialize();

    try {
        co_await LoadRecords();
    } catch (const CloudError&) {
        CommonEvents::FireRequiredDownloadFail();
        throw;
    }

    edu->SyncCompletedCards();
    App::AddDebugControlsIfAppropriate();
    // No game is running yet, and any other title would hide the adventure.
    games->curGameId = static_cast<int>(GameTitle::Ombervale);
    const auto adventure = games->CurCardAdventure();
    if (adventure) adventure->Initialize();
    if (!user->referralCode.empty()) {
        Log::Info("Loading Referrals");
        referrals->LoadState();
    }
    if (adventure) co_await starPass->CheckForUnreceivedRewards();

    Log::Info("Done loading all");
    // Set only now that every awaited step has succeeded. From here on, the timer may write the
    // records.
    recordsOwner = userId;
    SetSaveTimer();
    loaded = true;
    CommonEvents::FireSceneOverlayFadeOut(0);
    if (controlSaving) EnableSaving();
    signedIn = true;
}

Task<> SaveData::LoadRecords() {
    // These four must exist before the list below calls their loaders. The user, edu and game
    // records are instead swapped in by their own loaders after reading, so a failed read keeps
    // the old object.
    champions = std::make_shared<ChampionsSaveData>();
    starPass = std::make_shared<StarPassSaveData>();
    inventory = std::make_shared<InventorySaveData>();
    referrals = std::make_shared<ReferralSaveData>();
    return WhenAll({RequireUserData(), LoadEduData(), LoadGameData(), champions->LoadData(), starPass->LoadPassData(),
                    starPass->LoadPlayersData(), inventory->LoadData()});
}

Task<SaveData::DataStatus> SaveData::UserDataExists() {
    Log::Info("User data exists for user: {}", CurrentUserText());
    if (!App::IsSessionActive()) co_return DataStatus::NotAuthenticated;
    App::db->Initialize();
    Log::Info("UserID: {}", App::UserId());

    const auto document = co_await TryReadUserDocument();
    Log::Info("Result complete. Task: {}", document ? "succeeded" : "failed");
    if (!document) co_return DataStatus::CannotConnect;
    // A document that was read but fails the validity test counts as partial, which differs from a
    // failed read above.
    co_return UserSaveData::HasValidData(document->Data()) ? DataStatus::Exists : DataStatus::PartiallyExists;
}

Task<bool> SaveData::LoadUserData() {
    if (!App::IsSessionActive()) co_return false;
    co_return co_await ReadUserData() == DataStatus::Exists;
}

Task<> SaveData::RequireUserData() {
    // A missing document is accepted here, since SetUserData has then queued its creation.
    if (co_await ReadUserData() == DataStatus::CannotConnect) throw ConnectionError("the user document was not read");
}

Task<SaveData::DataStatus> SaveData::ReadUserData() {
    const std::string userId = App::UserId();
    auto status = DataStatus::CannotConnect;
    // At most 3 reads. A failed read is followed by a pause of 2 seconds, so two failures and a
    // success take at least 4. A missing document is read again without a pause, and a failure
    // after it does not change the status back to CannotConnect.
    for (int attempt = 0; attempt < UserReadAttempts && status != DataStatus::Exists; ++attempt) {
        const auto document = co_await TryReadUserDocument();
        if (!document) {
            co_await Delay(UserReadPauseSeconds);
            continue;
        }
        // Uses the id taken before the reads, so the record is tied to the user for whom they
        // began.
        SetUserData(userId, *document);
        status = document->Exists() ? DataStatus::Exists : DataStatus::DoesNotExist;
    }
    co_return status;
}

void SaveData::SetUserData(const std::string& userId, const DocumentSnapshot& document) {
    Log::Info("Setting user data");
    if (!document.Exists()) SaveUser();
    // For the account already in play, the same object is refreshed, and a missing document leaves
    // it untouched. During LoadOrCreateAll the owner is empty, so a new record is built below.
    if (signedIn && recordsOwner == userId) {
        if (document.Exists()) user->Refresh(document.Data());
        return;
    }
    auto record = std::make_shared<UserSaveData>();
    // Defaults go in first and the stored values after them. The record replaces the old one only
    // when complete, so an error in between leaves the old one in place.
    record->InitializeFile();
    record->InitializeFromState(userId, document.Data());
    user = std::move(record);
}

Task<> SaveData::LoadGameData() {
    if (!App::IsSessionActive()) co_return;
    Log::Info("Starting to load game data, current user: {}, path: {}", App::UserId(), App::db->GameDoc().Path());
    const DocumentSnapshot document = co_await ReadDocument(App::db->GameDoc());

    Log::Info("Setting game data");
    auto record = std::make_shared<GameSaveData>();
    if (document.Exists()) {
        Log::Info("GAME DATA EXISTS");
        record->InitializeFromState(document.Data());
    } else {
        // A new account keeps the default record. The save is only queued, and waits until the
        // owner is set.
        SaveGame();
    }
    games = std::move(record);
}

Task<> SaveData::LoadEduData() {
    if (!App::IsSessionActive()) co_return;
    const DocumentSnapshot document = co_await ReadDocument(App::db->FlashCardsDoc());

    Log::Info("Setting edu data");
    const auto record = std::make_shared<EducationSaveData>();
    // Runs for a missing document too, so the record is set up either way. It becomes visible only
    // after this has finished.
    co_await record->InitializeFromState(document);
    if (!document.Exists()) SaveEdu();
    edu = record;
}

void SaveData::InitializePreRegistrationData() {
    // The new record belongs to no account yet, so nothing may be written until RegisterBase names
    // the owner.
    recordsOwner.clear();
    user = std::make_shared<UserSaveData>();
    user->InitializeFile();
}

void SaveData::RegisterBase(int languagePairId, int difficultyId) {
    const std::string userId = App::UserId();
    Log::Info("RegisterBase: userID {}", userId);
    App::AddDebugControlsIfAppropriate();
    App::cloud->telemetry.SetCrashKey("userId", userId);
    // The timer starts below, before the records are ready. This keeps its ticks from writing any
    // of them.
    DisableSaving();
    App::db->Initialize();
    SetSaveTimer();

    // Without a visit to the avatar creator, the record at hand is none or the previous account's.
    if (!user || (!user->userId.empty() && user->userId != userId)) InitializePreRegistrationData();
    user->CompleteRegistration();
    edu = std::make_shared<EducationSaveData>();
    edu->InitializeRegister(languagePairId);
    edu->SetDifficulty(difficultyId, false);
    games = std::make_shared<GameSaveData>();
    loaded = true;
    signedIn = true;

    champions = std::make_shared<ChampionsSaveData>();
    champions->Initialize();
    starPass = std::make_shared<StarPassSaveData>();
    starPass->Initialize();
    starPass->LoadPassData();
    inventory = std::make_shared<InventorySaveData>();
    inventory->Initialize();
    referrals = std::make_shared<ReferralSaveData>();

    // The owner comes after the last record is in place, and saving is enabled last, so the first
    // tick that passes both gates finds all three records queued.
    recordsOwner = userId;
    SaveUser();
    SaveEdu();
    SaveGame();
    EnableSaving();
}

}  // namespace Tessal
