#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Task.h"
#include "game/platform/items/PlatformItemInstance.h"

namespace Tessal {

class Archive;
class DocumentReference;

/// The two rewards for reaching a level.
struct StarPassTierData {
    void Fields(Archive& field);
    /// Resolves the reward texts. Throws when one names nothing.
    void Initialize(int id);

    /// Its place in the table.
    int id = 0;
    std::string freeReward;
    std::string premiumReward;
    int level = 0;
    /// Whether the second reward is shown before it is received.
    bool visible = false;
    PlatformItemInstance freeRewardInstance;
    PlatformItemInstance premiumRewardInstance;
};

struct StarPassData {
    void Fields(Archive& field);

    /// By rising level.
    std::vector<StarPassTierData> tiers;
};

/// The season pass. The server grants ludos and gear and lists what it has granted; the game adds the gold.
class StarPassSaveData : public Tracked {
public:
    /// Names both the tier table in the remote configuration and the document of the received lists.
    static constexpr const char* levelRewardsDoc = "level_rewards";

    static DocumentReference StarPassProgressDoc();

    /// For a new account.
    void Initialize();
    void InitializeFromState(const Json& state);
    /// Fails when the tier table is missing or malformed.
    Task<> LoadPassData();
    /// A failed read is logged, and leaves the lists as they were.
    Task<> LoadPlayersData();

    /// The first tier that is not reached, or else the last.
    const StarPassTierData* CurTier() const;
    /// These three are null when there is none.
    const StarPassTierData* PrevTier() const;
    const StarPassTierData* GetTier(int id) const;
    const StarPassTierData* GetTierAtLevel(int level) const;

    bool FreeTierRewardReceived(int id) const;
    bool PremiumTierRewardReceived(int id) const;
    bool HasUnreceivedRewards() const;

    Task<> CheckForUnreceivedRewards();
    /// Has the server grant all that is reached, pays the gold, and reloads the lists and the platform inventory. It
    /// waits for an earlier sync. A failure is only logged.
    Task<> SyncLevelRewards();

    std::vector<int> premiumRewardsReceived;
    std::vector<int> freeRewardsReceived;
    StarPassData passData;

private:
    Task<> SyncAfter(std::optional<Task<>> earlier);
    void NoteUnreceivedGold(int level);
    void SaveUnreceivedGold();

    /// Until then, the empty lists do not mean that nothing was received.
    bool listsKnown = false;
    std::optional<Task<>> lastSync;
    /// Noted before the server is asked, since the lists may be reloaded before it answers.
    int goldOwed = 0;
    std::set<int> tiersCounted;
};

}  // namespace Tessal
