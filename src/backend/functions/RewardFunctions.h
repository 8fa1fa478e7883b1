#pragma once

#include "backend/functions/FunctionCall.h"

namespace Tessal {

struct RewardItem;

namespace RewardFunctions {

/// Arguments: `level`, which is taken as sent because the stored game lags behind it.
Json SyncLevelRewards(const FunctionCall& call);

/// Arguments: `typeId`, `itemId`, `cost`, which together must be an offer of "store_items".
Json TryBuyItem(const FunctionCall& call);

/// Arguments: `multiplier`, `oneHitLeftInRound`. Returns a loot string and credits nothing; `isLucky` decides an
/// ordinary strike.
Json ProcessTrainingLoot(const FunctionCall& call, bool isLucky);

/// A reward text of the configuration. A bad one is the operator's fault, so it fails the call as an internal error.
RewardItem ConfiguredReward(const Json& text);

}  // namespace RewardFunctions

}  // namespace Tessal
