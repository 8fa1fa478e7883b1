#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/MainQueue.h"
#include "base/Task.h"

namespace Tessal {

class ChampionsSaveData;
class DocumentSnapshot;
class EducationSaveData;
class GameSaveData;
class InventorySaveData;
class ReferralSaveData;
class StarPassSaveData;
class UserSaveData;

/// Owns the signed-in player's records. Features change a record and queue it with SaveGame, SaveEdu or SaveUser; a
/// timer writes what is queued once a second.
class SaveData : public Tracked {
public:
    enum class DataStatus { NotAuthenticated, CannotConnect, Exists, DoesNotExist, PartiallyExists };

    void SaveGame();
    void SaveEdu();
    void SaveUser();

    /// What is queued stays queued.
    void DisableSaving();
    void EnableSaving();

    /// Replaces the timer that was running.
    void SetSaveTimer();
    void StopSaveTimer();
    /// One tick of the timer: writes the queued records, if saving is on and they are the signed-in player's. It also
    /// runs when the program quits or goes to the background.
    void ProcessSaves();

    /// Leaves what is queued unwritten, as befits a session that is stale or an account that is deleted.
    void Logout();
    /// The player's own sign-out, which first writes what is queued.
    void SaveAndLogout();

    /// Replaces every record by the signed-in player's, and creates those that are missing. If it fails, nothing is
    /// saved until a later load succeeds; if that was for want of a connection, the "Cannot Connect" screen shows.
    Task<> LoadOrCreateAll(bool controlSaving);
    Task<DataStatus> UserDataExists();
    /// Whether the user document was found within three reads. A missing one gives a fresh record, queued for saving.
    /// During a session it only refreshes the record, which keeps its unsaved changes.
    Task<bool> LoadUserData();
    /// Both fail, and leave the record as it was, when the document cannot be read.
    Task<> LoadGameData();
    Task<> LoadEduData();

    /// Makes the user record that the avatar creator edits before there is an account.
    void InitializePreRegistrationData();
    /// Creates the records of the account that has just been made and signed in, and queues their first writes.
    void RegisterBase(int languagePairId, int difficultyId);

    /// `ratingId` counts from 0. A debug build sends nothing unless `forceSave`.
    void SaveFeedback(int ratingId, std::string_view feedback, bool forceSave = false) const;
    /// Replaces the player's earlier report of that question on the same day.
    void SaveQuestionError(int questionId, std::string_view message) const;
    void SaveAvatarAtHub(int hubId) const;

    std::shared_ptr<GameSaveData> games;
    std::shared_ptr<EducationSaveData> edu;
    std::shared_ptr<UserSaveData> user;
    std::shared_ptr<ChampionsSaveData> champions;
    std::shared_ptr<StarPassSaveData> starPass;
    std::shared_ptr<InventorySaveData> inventory;
    std::shared_ptr<ReferralSaveData> referrals;

    bool savingEnabled = false;
    bool saveGame = false;
    bool saveEdu = false;
    bool saveUser = false;
    /// Stays true after a sign-out.
    bool loaded = false;
    bool signedIn = false;

private:
    /// Exists, DoesNotExist, or CannotConnect when no read succeeded.
    Task<DataStatus> ReadUserData();
    void SetUserData(const std::string& userId, const DocumentSnapshot& document);
    Task<> RequireUserData();
    Task<> LoadRecords();
    /// Whether the records are whole, and those of the player who is signed in.
    bool OwnsRecords() const;

    RepeatingTimer saveTimer;
    /// The account that all the records belong to. Empty during a load and after a failed one, when some may be missing
    /// or another account's.
    std::string recordsOwner;
};

}  // namespace Tessal
