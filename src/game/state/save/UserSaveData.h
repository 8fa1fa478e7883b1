#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Task.h"

namespace Tessal {

class AvatarSaveData;
struct ChallengeTierData;

/// The account-level record, stored as `users/<uid>`. It is also read, and never saved, for other players' cards.
class UserSaveData {
public:
    static constexpr const char* MilestoneOnboarding = "platform-onboarding";
    static constexpr const char* MilestoneIntroducedReferrals = "introduced-referrals";
    static constexpr const char* MilestoneVisitedReferrals = "visited-referrals";

    /// Any player's document; null when it does not exist.
    static Task<Json> GetUserDoc(std::string id);
    /// Whether the document is that of a finished registration.
    static bool HasValidData(const Json& data);

    void InitializeFile();
    void InitializeFromState(std::string_view userId, const Json& state);
    /// Takes in the document as it is now, but keeps the changes that have not been saved yet.
    void Refresh(const Json& state);
    void CompleteRegistration();
    /// Queues no save.
    void SetLastVersion();
    /// For the save timer.
    void Save();

    /// "Farmhand" until the player has chosen one.
    std::string Nickname() const;
    bool IsCurrentUser() const;

    /// How many challenges ended in each tier, leaving out the tiers never reached.
    std::map<const ChallengeTierData*, int> Badges() const;
    int StarsInChallenge(const std::string& challengeKey) const;
    int StarsInCurChallenge() const;
    /// Keeps the local counts in step with the server's, which it derives from the results.
    void SaveNewStarsLocally(int numStars);
    void SaveChallengeAsSeen(const std::string& key);

    bool IsMilestoneComplete(std::string_view milestone) const;
    void SetMilestoneComplete(const std::string& milestone);

    bool ScheduledEventReadyToActivate(const std::string& key) const;
    void SetScheduledEvent(const std::string& key, std::string date);
    void SetScheduledEvent(const std::string& key, DateTime date);
    void SetScheduledEventIfNotAlreadySet(const std::string& key, DateTime date);
    void RemoveScheduledEvent(const std::string& key);

    void SyncCompletedFlashCards(int curriculumId, int value);
    void SetReferred(std::string referrerId);

    std::string userId;

    // Written by the game.
    std::string dateRegistered;
    int nativeLanguageId = 0;
    /// By language pair id.
    std::map<std::string, int> numCompletedFlashCards;
    /// The local time at which each becomes active.
    std::map<std::string, std::string> scheduledEvents;
    std::vector<std::string> milestones;
    std::shared_ptr<AvatarSaveData> avatar;
    int curHomeScreenId = 0;
    int lastVersion = 0;

    // Kept by the server.
    std::string nickname;
    int stars = 0;
    /// How many challenges ended on each rank id.
    std::map<std::string, int> rankings;
    /// By month, as "yyyy-MM".
    std::map<std::string, int> challengeStars;
    std::vector<std::string> completedChallenges;
    std::string referralCode;
    std::string referrerId;
    bool referralValidated = false;

private:
    /// The keys that the game writes.
    Json GetSaveState() const;

    /// Those keys as they were last read or written.
    std::shared_ptr<const Json> savedState;
};

}  // namespace Tessal
