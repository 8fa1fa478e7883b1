/*
 * Pays out what the configuration offers, as tier rewards by level or as store gear for ludos, and
 * works out the loot text of a training strike. The two paying calls gather their changes in one
 * PlayerInventory on the call's transaction and save it once at the end, so a throw on the way
 * skips that save. In both, the client's arguments only select or must match a configured entry.
 */
#include "backend/functions/RewardFunctions.h"

#include <algorithm>

#include "backend/Paths.h"
#include "backend/documents/JsonLists.h"
#include "backend/documents/PlayerInventory.h"
#include "backend/storage/Storage.h"
#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal::RewardFunctions {

Json SyncLevelRewards(const FunctionCall& call) {
    const std::int64_t level = RequireInteger(call.arguments, "level");
    const std::string path = Paths::User(call.userId) + "/star_passes/level_rewards";
    Json received = call.transaction.Get(path).value_or(
        Json{{"freeRewardsReceived", Json::array()}, {"premiumRewardsReceived", Json::array()}});
    PlayerInventory inventory(call.transaction, call.userId);

    const Json tiers = call.StructuredSetting("level_rewards").at("tiers");
    // A tier is recorded by its position in the list, so moving tiers about in the configuration
    // changes which ones count as received.
    for (std::size_t id = 0; id < tiers.size(); ++id) {
        const Json& tier = tiers[id];
        // Skips rather than stops, so the tiers need not be sorted by level.
        if (tier.at("level").get<std::int64_t>() > level) continue;
        if (AppendOnce(received["freeRewardsReceived"], id)) inventory.Grant(ConfiguredReward(tier.at("freeReward")));
        if (AppendOnce(received["premiumRewardsReceived"], id)) {
            inventory.Grant(ConfiguredReward(tier.at("premiumReward")));
        }
    }
    inventory.Save();
    call.transaction.Put(path, call.userId, received);
    return nullptr;
}

Json TryBuyItem(const FunctionCall& call) {
    const std::int64_t typeId = RequireInteger(call.arguments, "typeId");
    const std::int64_t itemId = RequireInteger(call.arguments, "itemId");
    const std::int64_t cost = RequireInteger(call.arguments, "cost");

    const Json offers = call.StructuredSetting("store_items");
    const auto isItem = [&](const Json& offer) { return offer.at("typeId") == typeId && offer.at("itemId") == itemId; };
    const auto isOffer = [&](const Json& offer) { return isItem(offer) && offer.at("cost") == cost; };
    // The cast checks nothing, so the item must be both listed and gear before it is used.
    const RewardItem gear{static_cast<RewardItem::Kind>(typeId), itemId};
    if (std::ranges::none_of(offers, isItem) || !gear.IsGear()) {
        throw CloudError(StatusCode::NotFound, "The store does not offer this item");
    }
    // Told apart from an unlisted item, so a client with an outdated price gets its own status.
    if (std::ranges::none_of(offers, isOffer)) {
        throw CloudError(StatusCode::InvalidArgument, "The store offers this item at another price");
    }

    PlayerInventory inventory(call.transaction, call.userId);
    if (inventory.Owns(gear)) throw CloudError(StatusCode::AlreadyExists, "The item is already owned");
    // A balance equal to the cost is enough.
    if (inventory.Ludos() < cost) throw CloudError(StatusCode::FailedPrecondition, "Not enough ludos");
    inventory.Spend(cost);
    inventory.Grant(gear);
    inventory.Save();
    return nullptr;
}

Json ProcessTrainingLoot(const FunctionCall& call, bool isLucky) {
    constexpr std::int64_t LastStrikeFactor = 5;
    // Out of range is clamped, not refused: 9 counts as 4, which makes "ludo:20" on the last
    // strike and "ludo:4" on a lucky one.
    const auto multiplier = std::clamp<std::int64_t>(RequireInteger(call.arguments, "multiplier"), 1, 4);
    if (RequireBool(call.arguments, "oneHitLeftInRound")) {
        return "ludo:" + std::to_string(LastStrikeFactor * multiplier);
    }
    return isLucky ? "ludo:" + std::to_string(multiplier) : "none:0";
}

RewardItem ConfiguredReward(const Json& text) {
    const auto reward = RewardItem::Parse(text.get<std::string>());
    if (!reward) throw std::runtime_error("The configuration has a malformed reward: " + text.dump());
    return *reward;
}

}  // namespace Tessal::RewardFunctions
