/*
 * Changes a player's own account: the nickname, the deletion of the account, and the record of
 * finished challenges. A nickname is kept unique by a claim document whose path derives from its
 * folded spelling, while the user document holds the spelling to show. Deletion also raises the
 * counter by which the leaderboards notice that a player is gone. A finished challenge turns the
 * stars stored under its tag into a rank.
 */
#include "backend/functions/PlayerFunctions.h"

#include "backend/ChallengeCalendar.h"
#include "backend/Paths.h"
#include "backend/documents/JsonLists.h"
#include "backend/functions/ReferralFunctions.h"
#include "backend/storage/Storage.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"
#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal::PlayerFunctions {
namespace {

constexpr int MaxNicknameCharacters = 15;
constexpr std::size_t LastRankId = 16;
constexpr std::string_view Nicknames = "nicknames";

/// Checks a nickname, and returns the path that it shares with every spelling that differs only in case or outer
/// blanks.
std::string ClaimPath(const std::string& nickname) {
    // Up to three combining marks may follow a letter or digit, so marks can neither stand alone
    // nor pile up without limit.
    static const Strings::Pattern allowed(R"(([\p{L}\p{Nd}]\p{M}{0,3}|[ _\-.,!?'#@\&+*()~\$])*)");
    // Checked separately because some invisible code points are classed as letters or marks and
    // would pass the first pattern.
    static const Strings::Pattern invisible(R"(\p{Default_Ignorable_Code_Point})");
    constexpr std::size_t MaxBytes = 512;
    if (nickname.size() > MaxBytes || Strings::Length(nickname) > MaxNicknameCharacters) {
        throw CloudError(StatusCode::Unavailable, "too-long");
    }
    if (!allowed.Matches(nickname) || invisible.OccursIn(nickname)) {
        throw CloudError(StatusCode::Unavailable, "invalid-characters");
    }
    // " Ann " and "ANN" both fold to "ann" and so compete for one claim. A name of blanks alone
    // passes the patterns but is empty here.
    const std::string folded = Strings::FoldCase(Strings::Trim(nickname));
    if (folded.empty()) throw CloudError(StatusCode::InvalidArgument, "The nickname is empty");
    return std::string(Nicknames) + "/" + Secrets::Digest(folded);
}

// A rank is the index of the first threshold above the stars. If the list starts "10,20", 9 stars
// give rank 0 and 10 give rank 1. The setting must list 16 ascending numbers; whoever reaches them
// all gets rank 16.
std::size_t RankFor(std::int64_t stars, const Json& config) {
    const auto thresholds = Strings::Split(config.at("stars_to_advance_ranks").get<std::string>(), ",");
    for (std::size_t rank = 0; rank < LastRankId; ++rank) {
        if (stars < Strings::ParseInt64(thresholds.at(rank)).value()) return rank;
    }
    return LastRankId;
}

}  // namespace

Json SetNickname(const FunctionCall& call) {
    if (TextOr(call.arguments, "id", call.userId) != call.userId) {
        throw CloudError(StatusCode::Unauthenticated, "A player can change only their own nickname");
    }
    const std::string& nickname = RequireText(call.arguments, "nickname");
    const std::string claimPath = ClaimPath(nickname);
    // A missing claim counts as the caller's own, and so does one they already hold, which lets
    // them change just the case of their name.
    if (TextOr(call.transaction.GetOrEmpty(claimPath), "userId", call.userId) != call.userId) {
        throw CloudError(StatusCode::AlreadyExists, "The nickname is taken");
    }

    // The old claim goes first: if the new spelling has the same path, deleting afterwards would
    // remove the new claim.
    call.transaction.DeleteOwnedBy(call.userId, Nicknames);
    call.transaction.Put(claimPath, call.userId, {{"userId", call.userId}});
    Json user = call.transaction.GetOrEmpty(Paths::User(call.userId));
    user["nickname"] = nickname;
    call.transaction.Put(Paths::User(call.userId), call.userId, user);
    return nullptr;
}

Json DeletePlayer(const FunctionCall& call) {
    // Must come before the deletion, since it finds the other players through this player's own
    // documents.
    ReferralFunctions::Unlink(call.transaction, call.userId);
    call.transaction.DeleteOwnedBy(call.userId);
    const std::int64_t deletions = IntegerOr(call.transaction.GetOrEmpty(Paths::Deletions), "count");
    call.transaction.Put(Paths::Deletions, "", {{"count", deletions + 1}});
    return nullptr;
}

Json SetChallengeComplete(const FunctionCall& call) {
    static const Strings::Pattern tagPattern(R"([0-9]{4}-(0[1-9]|1[0-2]))");
    const std::string& tag = RequireText(call.arguments, "challengeTag");
    if (!tagPattern.Matches(tag)) {
        throw CloudError(StatusCode::InvalidArgument, "\"challengeTag\" must have the form yyyy-MM");
    }
    const std::string current = ChallengeCalendar::Tag(call.now);
    // Tags have a fixed width with zero-padded months, so comparing them as text orders them by
    // time: "2024-09" comes before "2024-10".
    if (tag > current || (tag == current && ChallengeCalendar::IsActive(call.now))) {
        throw CloudError(StatusCode::FailedPrecondition, "The challenge has not finished");
    }

    Json user = call.transaction.GetOrEmpty(Paths::User(call.userId));
    // A tag that is already listed ends the call without a write, so repeating it cannot count a
    // rank twice.
    if (!AppendOnce(user["completedChallenges"], tag)) return nullptr;
    if (const std::int64_t stars = IntegerOr(user.value("challengeStars", Json()), tag); stars > 0) {
        const std::string rank = std::to_string(RankFor(stars, call.config));
        Json& rankings = user["rankings"];
        // `rankings` counts how often each rank was reached, under the rank's number as text.
        rankings[rank] = IntegerOr(rankings, rank) + 1;
    }
    call.transaction.Put(Paths::User(call.userId), call.userId, user);
    return nullptr;
}

}  // namespace Tessal::PlayerFunctions
