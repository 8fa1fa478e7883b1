/*
 * Links players to whoever referred them and pays out rewards for referrals. The link is stored on
 * both sides: the referred player's user document names the referrer, and the referrer's state
 * lists the player as pending or valid. `Link` writes both sides and `Unlink` removes them, so the
 * two should stay the only places that change a link. A pending referral becomes valid once the
 * saved adventure shows level 5, through a call or through the trigger on a save.
 */
#include "backend/functions/ReferralFunctions.h"

#include <algorithm>

#include "backend/Paths.h"
#include "backend/documents/JsonLists.h"
#include "backend/documents/PlayerInventory.h"
#include "backend/functions/RewardFunctions.h"
#include "backend/storage/Storage.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"
#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal::ReferralFunctions {
namespace {

constexpr std::int64_t ValidatedLevel = 5;
constexpr std::size_t CodeLength = 7;
/// Without the characters that are mistaken for each other when a code is read out or retyped.
constexpr std::string_view CodeAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";

// Lower-casing before the digest lets a code be typed in any case. Storing and looking up a code
// both go through here, so they agree on the path.
std::string CodePath(const std::string& code) {
    return "referral_codes/" + Secrets::Digest(Strings::ToLower(code));
}

// A player without a stored state gets one with empty lists and no code, so callers can use the
// lists without checking for them. Nothing is stored until `SaveState`.
Json LoadState(Transaction& transaction, const std::string& userId) {
    return transaction.Get("referrals/" + userId)
        .value_or(Json{{"rewardsReceived", Json::array()},
                       {"referralCode", ""},
                       {"validReferrals", Json::array()},
                       {"pendingReferrals", Json::array()}});
}

void SaveState(Transaction& transaction, const std::string& userId, const Json& state) {
    transaction.Put("referrals/" + userId, userId, state);
}

std::string ReferrerOf(Transaction& transaction, const std::string& userId) {
    return TextOr(transaction.GetOrEmpty(Paths::User(userId))["referredBy"], "id");
}

/// The hero's level in the player's saved adventure: level L from (L-1)² experience on, up to 100. What the player
/// says of its level at a call is not trusted, since a referral rewards someone else.
std::int64_t SavedLevel(Transaction& transaction, const std::string& userId) {
    constexpr std::int64_t MaxLevel = 100;
    const std::string adventure =
        TextOr(transaction.GetOrEmpty(Paths::User(userId) + "/games/tessal_saga"), "vodizoGame");
    std::int64_t experience = 0;
    try {
        // A player without a saved adventure keeps 0 experience and so level 1, the same as one
        // whose save cannot be parsed.
        if (!adventure.empty()) experience = IntegerOr(ParseRequestBody(adventure)["hero"], "exp");
    } catch (const CloudError&) {
        return 1;
    }
    // With 16 experience, 1, 4, 9 and 16 pass the test and the level ends at 5; with 15 it stops
    // at 4.
    std::int64_t level = 1;
    while (level < MaxLevel && level * level <= experience) ++level;
    return level;
}

// Reads the document afresh and writes it whole, so other fields survive. A caller that holds an
// older copy of the user must not write it back afterwards.
void SetUserField(Transaction& transaction, const std::string& userId, const char* key, Json value) {
    Json user = transaction.GetOrEmpty(Paths::User(userId));
    user[key] = std::move(value);
    transaction.Put(Paths::User(userId), userId, user);
}

void Link(Transaction& transaction, const std::string& userId, const std::string& referrerId, bool valid) {
    SetUserField(transaction, userId, "referredBy", {{"id", referrerId}, {"valid", valid}});
    Json state = LoadState(transaction, referrerId);
    // Leaving the pending list first turns a validation into a move. Together with `AppendOnce`,
    // it keeps a repeated call from listing the player twice.
    RemoveFromList(state["pendingReferrals"], userId);
    AppendOnce(state[valid ? "validReferrals" : "pendingReferrals"], userId);
    SaveState(transaction, referrerId, state);
}

}  // namespace

Json InitializeReferrals(const FunctionCall& call) {
    Json state = LoadState(call.transaction, call.userId);
    // A player keeps their first code, so calling again just returns the state.
    if (!TextOr(state, "referralCode").empty()) return state;

    // Draws until a code is free. With 31 characters in 7 places there are about 27.5 billion
    // codes, so a second draw is rare.
    std::string code;
    while (code.empty() || call.transaction.Get(CodePath(code))) code = Secrets::RandomText(CodeLength, CodeAlphabet);
    // This document leads from the code to its owner, which is how `SetReferredBy` finds the
    // referrer.
    call.transaction.Put(CodePath(code), call.userId, {{"userId", call.userId}});
    SetUserField(call.transaction, call.userId, "referralCode", code);
    state["referralCode"] = code;
    SaveState(call.transaction, call.userId, state);
    return state;
}

Json SetReferredBy(const FunctionCall& call) {
    const std::int64_t level = RequireInteger(call.arguments, "level");
    const std::string& code = RequireText(call.arguments, "referralCode");
    if (!ReferrerOf(call.transaction, call.userId).empty()) {
        throw CloudError(StatusCode::AlreadyExists, "A referral code has already been entered");
    }
    const std::string referrerId = TextOr(call.transaction.GetOrEmpty(CodePath(code)), "userId");
    if (referrerId == call.userId) throw CloudError(StatusCode::InvalidArgument, "A player cannot refer themselves");
    // An unknown code stores nothing and is answered with an empty id, so the player can still
    // enter another one.
    if (!referrerId.empty()) {
        Link(call.transaction, call.userId, referrerId,
             level >= ValidatedLevel && SavedLevel(call.transaction, call.userId) >= ValidatedLevel);
    }
    return referrerId;
}

Json ValidateReferral(const FunctionCall& call) {
    if (RequireInteger(call.arguments, "level") < ValidatedLevel) {
        throw CloudError(StatusCode::FailedPrecondition, "A referral counts from level 5");
    }
    const std::string referrerId = ReferrerOf(call.transaction, call.userId);
    if (referrerId.empty()) throw CloudError(StatusCode::FailedPrecondition, "No referral code has been entered");
    // The game asks as soon as the hero reaches the level, which its next save stores; that save validates it then.
    if (SavedLevel(call.transaction, call.userId) < ValidatedLevel) return nullptr;
    Link(call.transaction, call.userId, referrerId, true);
    return nullptr;
}

// Runs at each save of the adventure, so it returns before parsing the save if there is no
// referral or it is already valid. A link that lacks the `valid` flag is treated as valid and left
// alone.
void ValidateOnceLevelled(Transaction& transaction, const std::string& userId) {
    const Json referredBy = transaction.GetOrEmpty(Paths::User(userId))["referredBy"];
    if (!referredBy.is_object() || referredBy.value("valid", true)) return;
    const std::string referrerId = TextOr(referredBy, "id");
    if (!referrerId.empty() && SavedLevel(transaction, userId) >= ValidatedLevel) {
        Link(transaction, userId, referrerId, true);
    }
}

Json ClaimReward(const FunctionCall& call) {
    const std::int64_t requirement = RequireInteger(call.arguments, "referralRequirement");
    const Json rewards = call.StructuredSetting("referral_rewards");
    // The number of referrals identifies a reward. Entries that share a number are claimed
    // together, since the loop below grants every match.
    const auto isClaimed = [&](const Json& reward) { return reward.at("referrals") == requirement; };
    if (std::ranges::none_of(rewards, isClaimed)) {
        throw CloudError(StatusCode::NotFound, "No reward needs this number of referrals");
    }

    Json state = LoadState(call.transaction, call.userId);
    // Pending referrals do not count. Claiming uses none up either: with 5 valid ones, a player
    // can claim the rewards for 3 and for 5.
    if (std::ssize(state["validReferrals"]) < requirement) {
        throw CloudError(StatusCode::FailedPrecondition, "Not enough referrals");
    }
    // Noted in the state before anything is granted, but stored only at the end. An exception in
    // between leaves both the inventory and the state unsaved.
    if (!AppendOnce(state["rewardsReceived"], requirement)) {
        throw CloudError(StatusCode::AlreadyExists, "The reward has already been claimed");
    }

    PlayerInventory inventory(call.transaction, call.userId);
    for (const Json& reward : rewards) {
        if (isClaimed(reward)) inventory.Grant(RewardFunctions::ConfiguredReward(reward.at("reward")));
    }
    inventory.Save();
    SaveState(call.transaction, call.userId, state);
    return nullptr;
}

// Undoes links in both directions: the player leaves the lists of their referrer, and those they
// referred forget them. It reads the player's user document and referral state, so both must still
// exist when it runs.
void Unlink(Transaction& transaction, const std::string& userId) {
    if (const std::string referrerId = ReferrerOf(transaction, userId); !referrerId.empty()) {
        Json state = LoadState(transaction, referrerId);
        // Removed from both lists, so it does not matter whether the referral had been validated.
        RemoveFromList(state["validReferrals"], userId);
        RemoveFromList(state["pendingReferrals"], userId);
        SaveState(transaction, referrerId, state);
    }
    const Json own = LoadState(transaction, userId);
    for (const char* list : {"validReferrals", "pendingReferrals"}) {
        for (const Json& entry : own.at(list)) {
            const auto referredId = entry.get<std::string>();
            Json user = transaction.GetOrEmpty(Paths::User(referredId));
            // Without `referredBy`, these players can enter another code, as `SetReferredBy`
            // refuses only those who still have a referrer.
            user.erase("referredBy");
            transaction.Put(Paths::User(referredId), referredId, user);
        }
    }
}

}  // namespace Tessal::ReferralFunctions
