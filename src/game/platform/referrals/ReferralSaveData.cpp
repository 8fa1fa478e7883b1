/*
 * Loads the player's referral state from the cloud, reports this player's own validation, and
 * works out how many rewards are waiting. LoadState fills `state` and raises `loaded`, on which
 * the count depends. The offers come from the remote configuration and ownership from the
 * inventory, so the count is worked out afresh on each call.
 */
#include "game/platform/referrals/ReferralSaveData.h"

#include <nlohmann/json.hpp>

#include "base/Lists.h"
#include "base/Log.h"
#include "cloud/CloudFunctions.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/items/PlatformItemInstance.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

void ReferralSaveDataState::Fields(Archive& field) {
    field("rewardsReceived", rewardsReceived);
    field("referralCode", referralCode);
    field("validReferrals", validReferrals);
    field("pendingReferrals", pendingReferrals);
}

std::vector<ReferralRewardData> ReferralRewardData::Configured() {
    constexpr std::string_view Key = "referral_rewards";
    std::vector<ReferralRewardData> rewards;
    ReadJsonText(App::remoteConfig->GetString(Key), rewards, Key);
    return rewards;
}

void ReferralRewardData::Fields(Archive& field) {
    field("referrals", referrals);
    field("reward", reward);
}

Task<> ReferralSaveData::LoadState() {
    if (loaded) co_return;
    loading = true;
    try {
        const Json result =
            co_await App::functions->Call("referrals-initializeReferrals", {{"nickname", App::save->user->nickname}});
        Log::Debug("Referral json: {}", DumpJson(result));
        state = JsonReader(result, "the referrals").As<ReferralSaveDataState>();
    } catch (const std::runtime_error& error) {
        // `loaded` stays false here, so a later call tries again, and no loaded event is fired.
        Log::Warning("The referrals were not loaded: {}", error.what());
        loading = false;
        co_return;
    }
    loading = false;
    // Set before the event, so that a listener asking for the unclaimed count doesn't get -1.
    loaded = true;
    CommonEvents::FireReferralsLoaded();
}

Task<> ReferralSaveData::SetReferralValidated() {
    UserSaveData& user = *App::save->user;
    // Marked locally before the call is sent, so the flag is already set while the task is
    // suspended.
    user.referralValidated = true;
    co_await App::functions->Call(
        "referrals-validateReferral",
        {{"level", App::AdventurerLevel()}, {"nickname", user.nickname}, {"referrerId", user.referrerId}});
}

int ReferralSaveData::NumUnclaimedReferrals() const {
    if (!loaded) return -1;
    return CountIf(ReferralRewardData::Configured(), [this](const ReferralRewardData& offer) {
        // Only valid referrals count, not pending ones. With offers at 1, 3 and 5 referrals, 3
        // valid ones and the first item owned, the result is 1.
        return offer.referrals <= state.NumReferrals() &&
               !App::save->inventory->HasItem(App::assets->avatar->GetItemInstanceFromString(offer.reward).data);
    });
}

}  // namespace Tessal
