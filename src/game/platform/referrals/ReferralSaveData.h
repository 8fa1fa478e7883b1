#pragma once

#include <string>
#include <vector>

#include "base/Task.h"

namespace Tessal {

class Archive;

struct ReferralSaveDataState {
    void Fields(Archive& field);

    int NumReferrals() const { return static_cast<int>(validReferrals.size()); }
    int NumPending() const { return static_cast<int>(pendingReferrals.size()); }
    bool HasReferred() const { return NumReferrals() > 0 || NumPending() > 0; }

    std::vector<int> rewardsReceived;
    /// The player's own, in lower case.
    std::string referralCode;
    std::vector<std::string> validReferrals;
    /// Those who entered the code and have yet to reach the level at which they count.
    std::vector<std::string> pendingReferrals;
};

struct ReferralRewardData {
    /// From the remote configuration.
    static std::vector<ReferralRewardData> Configured();

    void Fields(Archive& field);

    int referrals = 0;
    /// Such as "headgear:16".
    std::string reward;
};

/// The players whom this one has invited, as the server knows them.
class ReferralSaveData : public Tracked {
public:
    static constexpr int ValidatedReferralLevel = 5;

    /// Does nothing once it has succeeded. A failure leaves `loaded` false, and the task still completes.
    Task<> LoadState();
    /// Credits whoever invited this player.
    Task<> SetReferralValidated();
    /// The rewards that are earned and not owned; -1 until the state is loaded.
    int NumUnclaimedReferrals() const;

    ReferralSaveDataState state;
    bool loaded = false;
    bool loading = false;
};

}  // namespace Tessal
