/*
 * Keeps one player's account record in memory and converts it to and from the JSON of its
 * document. InitializeFromState fills the record and takes a snapshot of the keys the game writes,
 * Save replaces that snapshot and sends it, and Refresh compares against it to find unsaved
 * changes. Changes to milestones, scheduled events and flash card counts queue a save through
 * App::save. Fields kept by the server are read but are not part of what is written.
 */
#include "game/state/save/UserSaveData.h"

#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/CloudFunctions.h"
#include "engine/device/Device.h"
#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

std::string Today() {
    return DateTime::Now().Format("yyyy-MM-dd");
}

// The key is taken by value because the caller does not await the task, so a reference could
// outlive its string. A cloud error is only logged, and the challenge stays in the local list.
Task<> SetChallengeComplete(std::string key) {
    try {
        co_await App::functions->Call("players-setChallengeComplete", {{"challengeTag", key}});
    } catch (const CloudError& error) {
        Log::Error("Set challenge complete for player faulted. Error code: {}", ToString(error.Code()));
    }
}

}  // namespace

Task<Json> UserSaveData::GetUserDoc(std::string id) {
    const DocumentSnapshot document = co_await App::db->DocumentStore().Collection("users").Document(id).Get();
    co_return document.Exists() ? document.Data() : Json();
}

// A null from GetUserDoc, meaning no document, fails the first test. After that only the presence
// of the key counts, not its value.
bool UserSaveData::HasValidData(const Json& data) {
    if (!data.is_object()) return false;
    constexpr const char* RequiredKey = "dateRegistered";
    const bool exists = data.contains(RequiredKey);
    Log::Info("Checking user data valid, key: {}, exists: {}", RequiredKey, exists);
    return exists;
}

// Resets only part of the record: stars, nickname, home screen, version and referral fields keep
// their values. It also creates the avatar, which GetSaveState dereferences, so this must run
// before the first save.
void UserSaveData::InitializeFile() {
    dateRegistered = Today();
    nativeLanguageId = 0;
    milestones.clear();
    rankings.clear();
    challengeStars.clear();
    numCompletedFlashCards.clear();
    scheduledEvents.clear();
    completedChallenges.clear();
    avatar = std::make_shared<AvatarSaveData>(Json::object());
}

void UserSaveData::InitializeFromState(std::string_view id, const Json& state) {
    userId = std::string(id);
    // The defaults have to be set before the reads below, since they would wipe whatever had been
    // read.
    InitializeFile();
    stars = 0;
    nickname.clear();

    const JsonReader reader(state, "the user document");
    Archive field(reader);
    field("dateRegistered", dateRegistered);
    field("nativeLanguageId", nativeLanguageId);
    field("stars", stars);
    field("nickname", nickname);
    // Milestones are stored as one comma-joined text, so "a,b" gives two entries and a name must
    // not contain a comma. The test for empty text keeps the list empty in that case.
    if (const auto joined = field.Claim("milestones"); joined && !joined->String().empty()) {
        milestones = Strings::Split(joined->String(), ",");
    }
    field("challengeStars", challengeStars);
    field("completedChallenges", completedChallenges);
    field("numCompletedFlashCards", numCompletedFlashCards);
    Log::Debug("numCompletedFlashCards json: {}", ToJsonText(numCompletedFlashCards));
    field("rankings", rankings);
    field("scheduledEvents", scheduledEvents);
    if (const auto choices = field.Claim("avatar")) avatar = std::make_shared<AvatarSaveData>(choices->Value());
    field("curHomeScreenId", curHomeScreenId);
    field("lastVersion", lastVersion);
    field("referralCode", referralCode);
    if (const auto referredBy = field.Claim("referredBy")) {
        Archive referral(*referredBy);
        referral.Required("id", referrerId);
        referral.Required("valid", referralValidated);
    }
    // The snapshot is built from the parsed fields, not the raw document, so it has the same keys
    // and form as the state that Refresh compares it with.
    savedState = std::make_shared<Json>(GetSaveState());
}

// Merges key by key. If the snapshot has lastVersion 5 and the record now has 7, the 7 is unsaved
// and wins over the document. If curHomeScreenId is 2 in both but 3 in the document, the 3 is
// taken. Without a snapshot, every local key counts as unsaved.
void UserSaveData::Refresh(const Json& state) {
    UserSaveData stored;
    stored.InitializeFromState(userId, state);

    Json merged = state;
    const Json local = GetSaveState();
    for (const auto& [key, value] : local.items()) {
        if (!savedState || savedState->at(key) != value) merged[key] = value;
    }
    // An open customizer goes on editing the avatar record that it holds.
    const auto heldAvatar = avatar;
    InitializeFromState(stored.userId, merged);
    *heldAvatar = *avatar;
    avatar = heldAvatar;
    // The call above took a snapshot that includes the unsaved changes. Putting back the
    // document's own snapshot keeps them marked as unsaved for the next Refresh.
    savedState = stored.savedState;
}

void UserSaveData::CompleteRegistration() {
    userId = App::UserId();
    SetLastVersion();
}

void UserSaveData::SetLastVersion() {
    // The app version must parse as a whole number, because value() throws when there is none.
    lastVersion = Strings::ParseInt(Device::AppVersion()).value();
}

// Leaves out what the server keeps, such as stars, so a save cannot write old counts over it. A
// key added here must also be read in InitializeFromState, or it will not come back from the
// document.
Json UserSaveData::GetSaveState() const {
    return {{"dateRegistered", dateRegistered},
            {"nativeLanguageId", nativeLanguageId},
            {"timestamp", FieldValue::ServerTimestamp()},
            {"numCompletedFlashCards", numCompletedFlashCards},
            {"scheduledEvents", scheduledEvents},
            {"milestones", Strings::Join(milestones, ",")},
            {"avatar", avatar->GetSaveState()},
            {"curHomeScreenId", curHomeScreenId},
            {"lastVersion", lastVersion}};
}

void UserSaveData::Save() {
    Log::Debug("Saving user");
    // The snapshot that is kept is the very one that is sent, so Refresh later compares with
    // exactly these values.
    savedState = std::make_shared<Json>(GetSaveState());
    App::db->UserDoc().Merge(*savedState);
}

std::string UserSaveData::Nickname() const {
    return nickname.empty() ? "Farmhand" : nickname;
}

bool UserSaveData::IsCurrentUser() const {
    return App::IsSessionActive() && App::UserId() == userId;
}

// Ranks of the same tier are added together: 2 finishes on one rank and 3 on another give 5. A key
// that is not a number is looked up as -1, and a rank that is not found is skipped.
std::map<const ChallengeTierData*, int> UserSaveData::Badges() const {
    std::map<const ChallengeTierData*, int> badges;
    for (const auto& [key, count] : rankings) {
        const ChallengeRankData* rank = App::challengeManager->GetRankById(Strings::ParseInt(key).value_or(-1));
        if (rank) badges[rank->Tier()] += count;
    }
    return badges;
}

int UserSaveData::StarsInChallenge(const std::string& challengeKey) const {
    const auto found = challengeStars.find(challengeKey);
    return found == challengeStars.end() ? 0 : found->second;
}

int UserSaveData::StarsInCurChallenge() const {
    return StarsInChallenge(ChallengeManager::CurChallenge());
}

void UserSaveData::SaveNewStarsLocally(int numStars) {
    stars += numStars;
    // Outside a challenge only the total grows. The first stars of a challenge create its entry,
    // starting from 0.
    if (ChallengeManager::ChallengeActive()) challengeStars[ChallengeManager::CurChallenge()] += numStars;
}

void UserSaveData::SaveChallengeAsSeen(const std::string& key) {
    // The server is told only when the key is new to the list.
    if (AddUnique(completedChallenges, key)) SetChallengeComplete(key);
}

bool UserSaveData::IsMilestoneComplete(std::string_view milestone) const {
    return Contains(milestones, milestone);
}

void UserSaveData::SetMilestoneComplete(const std::string& milestone) {
    // A repeated milestone stops here, with no save and no event. For a new one the list is
    // updated first, so listeners to the event already find it complete.
    if (!AddUnique(milestones, milestone)) return;
    App::save->SaveUser();
    PlatformEvents::FireMilestoneComplete(milestone);
}

bool UserSaveData::ScheduledEventReadyToActivate(const std::string& key) const {
    const auto found = scheduledEvents.find(key);
    if (found == scheduledEvents.end()) return false;
    // An event with no entry, or with a date that does not parse, is not ready. The exact moment
    // itself counts as ready.
    const auto date = DateTime::Parse(found->second);
    return date && DateTime::Now() >= *date;
}

void UserSaveData::SetScheduledEvent(const std::string& key, std::string date) {
    scheduledEvents[key] = std::move(date);
    App::save->SaveUser();
}

void UserSaveData::SetScheduledEvent(const std::string& key, DateTime date) {
    // The text has no seconds and no time zone, so an event set for 14:30:45 becomes ready at
    // 14:30 local time.
    SetScheduledEvent(key, date.ToLocal().Format("yyyy-MM-dd HH:mm"));
}

void UserSaveData::SetScheduledEventIfNotAlreadySet(const std::string& key, DateTime date) {
    if (!scheduledEvents.contains(key)) SetScheduledEvent(key, date);
}

void UserSaveData::RemoveScheduledEvent(const std::string& key) {
    scheduledEvents.erase(key);
    App::save->SaveUser();
}

void UserSaveData::SyncCompletedFlashCards(int curriculumId, int value) {
    // A new entry is saved whatever its value, while an existing one is saved only if the value
    // differs.
    const auto [entry, added] = numCompletedFlashCards.try_emplace(std::to_string(curriculumId), value);
    if (!added && entry->second == value) return;
    entry->second = value;
    App::save->SaveUser();
}

void UserSaveData::SetReferred(std::string id) {
    referrerId = std::move(id);
    // Reaching exactly the required level is enough. Neither referral field is part of
    // GetSaveState, so this changes only the local record.
    referralValidated = App::AdventurerLevel() >= ReferralSaveData::ValidatedReferralLevel;
}

}  // namespace Tessal
