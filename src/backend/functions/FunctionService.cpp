/*
 * Maps the names of cloud functions to their handlers and runs a call inside one storage
 * transaction. `Call` looks the name up, takes the current configuration, authenticates the token
 * within the transaction and hands the handler a `FunctionCall`. The access stored beside the
 * handler decides between a read and a write transaction. The leaderboards and the random engine
 * outlive the calls and are shared by them.
 */
#include "backend/functions/FunctionService.h"

#include "backend/accounts/Accounts.h"
#include "backend/functions/PlayerFunctions.h"
#include "backend/functions/ReferralFunctions.h"
#include "backend/functions/RewardFunctions.h"
#include "backend/hosting/HostedConfig.h"
#include "backend/storage/Storage.h"
#include "protocol/Message.h"

namespace Tessal {

FunctionService::FunctionService(Storage& storage, HostedConfig& config, std::uint64_t seed)
    : storage(storage), config(config), random(seed) {
    // The handler needs a random draw, which its `FunctionCall` does not carry, so this wrapper
    // supplies it. It holds `this`, as the bound leaderboards hold a pointer to a member, so the
    // service must stay at its address.
    const auto trainingLoot = [this](const FunctionCall& call) {
        return RewardFunctions::ProcessTrainingLoot(call, OneInThree());
    };
    functions = {
        {"players-setNickname", {Access::Writes, PlayerFunctions::SetNickname}},
        {DeletePlayerFunction, {Access::Writes, PlayerFunctions::DeletePlayer}},
        {"players-setChallengeComplete", {Access::Writes, PlayerFunctions::SetChallengeComplete}},
        {"challenges-getPlayerLeaderboardV2",
         {Access::Reads, std::bind_front(&Leaderboards::Challenge, &leaderboards)}},
        {"ombervale-getFrontierLeaderboard", {Access::Reads, std::bind_front(&Leaderboards::Frontier, &leaderboards)}},
        {"starpass-syncLevelRewards", {Access::Writes, RewardFunctions::SyncLevelRewards}},
        {"store-tryBuyItem", {Access::Writes, RewardFunctions::TryBuyItem}},
        {"referrals-initializeReferrals", {Access::Writes, ReferralFunctions::InitializeReferrals}},
        {"referrals-setReferredBy", {Access::Writes, ReferralFunctions::SetReferredBy}},
        {"referrals-validateReferral", {Access::Writes, ReferralFunctions::ValidateReferral}},
        {"referrals-claimReward", {Access::Writes, ReferralFunctions::ClaimReward}},
        {"champions-processTrainingLoot", {Access::Reads, trainingLoot}},
    };
}

Json FunctionService::Call(std::string_view name, std::string_view token, const Json& arguments, DateTime now) {
    const auto found = functions.find(name);
    if (found == functions.end()) throw CloudError(StatusCode::Unimplemented, "There is no such function");
    const Function& function = found->second;
    // Held until the call ends, since the handler gets a reference to these settings.
    const auto settings = config.Current();

    Json result;
    const auto work = [&](Transaction& transaction) {
        // Authentication shares the handler's transaction, and a token that is refused by an
        // exception stops the call before the handler runs.
        const std::string userId = Accounts::Authenticate(transaction, token);
        result = function.run({transaction, userId, arguments, *settings, now});
    };
    if (function.access == Access::Writes) {
        storage.Write(work);
    } else {
        storage.Read(work);
    }
    return result;
}

bool FunctionService::OneInThree() {
    // Drawing a number changes the engine's state, so concurrent calls must take turns.
    const std::lock_guard lock(randomMutex);
    return random() % 3 == 0;
}

}  // namespace Tessal
