#pragma once

#include "backend/functions/FunctionCall.h"

/// A link is stored at both ends: as `referredBy` in the new player's user document, and in the referrer's lists.
namespace Tessal::ReferralFunctions {

/// Returns {rewardsReceived, referralCode, validReferrals, pendingReferrals}, making the code on first use.
Json InitializeReferrals(const FunctionCall& call);

/// Arguments: `referralCode`, `level`. Returns the referrer's id, or "" when nobody has the code.
Json SetReferredBy(const FunctionCall& call);

/// Arguments: `level`. Credits the caller's referrer, once, when the caller's saved game has reached level 5.
Json ValidateReferral(const FunctionCall& call);

/// After a save of the player's game: credits a referral that waits for the level that the game now has.
void ValidateOnceLevelled(Transaction& transaction, const std::string& userId);

/// Arguments: `referralRequirement`, which is held against the server's own count.
Json ClaimReward(const FunctionCall& call);

/// Removes the other ends of the links of a player who is about to be deleted.
void Unlink(Transaction& transaction, const std::string& userId);

}  // namespace Tessal::ReferralFunctions
