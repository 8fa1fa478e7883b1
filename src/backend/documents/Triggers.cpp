/*
 * Carries out the consequences of a player's document write in the same transaction. `RunTriggers`
 * compares the changed path with four patterns and follows the first that matches. A flash card
 * result becomes stars, a saved adventure may confirm a referral, the initializer stores the
 * inventory's starting values, and a gear request is granted. An exception from a branch passes
 * through to the caller.
 */
#include "backend/documents/Triggers.h"

#include <algorithm>

#include "backend/ChallengeCalendar.h"
#include "backend/Paths.h"
#include "backend/documents/AccessRules.h"
#include "backend/documents/DocumentLimits.h"
#include "backend/documents/PlayerInventory.h"
#include "backend/functions/ReferralFunctions.h"
#include "backend/storage/Storage.h"
#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

constexpr std::int64_t AnswersPerStar = 5;
constexpr std::int64_t MaxStarsPerResult = 10;

/// Rounds to the nearest star; a whole number of fifths is never exactly a half.
std::int64_t StarsFor(std::int64_t correct) {
    // A negative count is taken as 0 and one above 50 as 50, so a result is worth 10 stars at most
    // and the addition below cannot overflow.
    const std::int64_t counted = std::clamp<std::int64_t>(correct, 0, AnswersPerStar * MaxStarsPerResult);
    // Integer division makes the added half 2: 7 correct answers give 9 / 5 = 1 star, 8 give 10 /
    // 5 = 2.
    return (counted + AnswersPerStar / 2) / AnswersPerStar;
}

void AwardStars(Transaction& transaction, const std::string& userId, const Json& result, DateTime now,
                const Allowance& allowance) {
    // The totals below grow by what the allowance returns, not by what the result asked for.
    const std::int64_t stars = allowance.Take(transaction, Paths::Allowance(userId, "stars"), userId,
                                              StarsFor(IntegerOr(result, "correct")), now);
    Json user = transaction.GetOrEmpty(Paths::User(userId));
    user["stars"] = IntegerOr(user, "stars") + stars;
    if (ChallengeCalendar::IsActive(now)) {
        const std::string tag = ChallengeCalendar::Tag(now);
        const std::int64_t total = IntegerOr(user["challengeStars"], tag) + stars;
        user["challengeStars"][tag] = total;
        // The challenge's collection gets the new total, not the increment, and a player without
        // stars gets no entry from here.
        if (total > 0) transaction.Put(Paths::ChallengePlayers(tag) + "/" + userId, userId, {{"stars", total}});
    }
    transaction.Put(Paths::User(userId), userId, user);
}

void GrantRequestedGear(Transaction& transaction, const std::string& userId, const Json& request) {
    constexpr std::size_t MaxItems = 100;
    const Json& items = RequireList(request, "items");
    if (items.size() > MaxItems) throw CloudError(StatusCode::InvalidArgument, "The request names too many items");
    PlayerInventory inventory(transaction, userId);
    for (const Json& item : items) {
        // An item that is not a string takes the same path as one that does not parse.
        const auto reward = item.is_string() ? RewardItem::Parse(item.get_ref<const std::string&>()) : std::nullopt;
        if (!reward || !reward->IsGear() || !reward->MayBeRequested()) {
            constexpr std::size_t LongestShown = 40;
            const std::string shown = item.is_string() ? item.get<std::string>().substr(0, LongestShown) : "An item";
            throw CloudError(StatusCode::InvalidArgument,
                             shown + " cannot be requested: only crafted or found gear can");
        }
        inventory.Grant(*reward);
    }
    // Saved once after the loop, so one refused item means that none of the request's gear is
    // stored.
    inventory.Save();
}

}  // namespace

void RunTriggers(Transaction& transaction, const std::string& userId, const DocumentChange& change, DateTime now,
                 const DocumentLimits& limits) {
    // A write that leaves no document behind triggers nothing.
    if (!change.after) return;
    if (PathMatches("users/<uid>/education/flash_cards/results/*", change.path, userId)) {
        AwardStars(transaction, userId, *change.after, now, limits.stars);
    } else if (PathMatches("users/<uid>/games/tessal_saga", change.path, userId)) {
        ReferralFunctions::ValidateOnceLevelled(transaction, userId);
    } else if (PathMatches("users/<uid>/player/inventoryInitializer", change.path, userId)) {
        PlayerInventory(transaction, userId).Save();
    } else if (PathMatches("users/<uid>/player/localInventory/toProcess/*", change.path, userId)) {
        GrantRequestedGear(transaction, userId, *change.after);
        // Deleting the request along with the grant keeps it from being processed again.
        transaction.Delete(change.path);
    }
}

}  // namespace Tessal
