/*
 * Answers whether a player may read, list or write a document by finding its path in one ordered
 * table of patterns, reading levels and write checks. Reads and lists look only at the level of
 * the rule found, while a write hands the rule's check the document as it was and as it would
 * become. Nothing is kept between calls, so an answer depends on the arguments alone.
 */
#include "backend/documents/AccessRules.h"

#include <algorithm>
#include <array>
#include <span>

#include "protocol/DocumentPath.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

using Segments = std::span<const std::string_view>;
using WriteCheck = bool (*)(std::string_view userId, const DocumentChange& change);

bool Matches(Segments pattern, Segments path, std::string_view userId) {
    if (pattern.empty() || path.empty()) return pattern.empty() && path.empty();
    const std::string_view wanted = pattern.front();
    if (wanted == "**") {
        return Matches(pattern.subspan(1), path.subspan(1), userId) || Matches(pattern, path.subspan(1), userId);
    }
    const bool fits = wanted == "*" || path.front() == (wanted == "<uid>" ? userId : wanted);
    return fits && Matches(pattern.subspan(1), path.subspan(1), userId);
}

bool Never(std::string_view /*userId*/, const DocumentChange& /*change*/) {
    return false;
}

bool Always(std::string_view /*userId*/, const DocumentChange& /*change*/) {
    return true;
}

// A deletion has no `after`, so it is refused too, even where no document was stored.
bool CreatesOnly(std::string_view /*userId*/, const DocumentChange& change) {
    return !change.before && change.after;
}

// An absent field differs from one that holds null. A new document therefore passes only without
// any of these fields, and a deletion only if the stored document had none of them.
bool KeepsServerFields(std::string_view /*userId*/, const DocumentChange& change) {
    static constexpr std::array ServerFields{"nickname", "stars",        "challengeStars", "completedChallenges",
                                             "rankings", "referralCode", "referredBy"};
    const auto field = [](const std::optional<Json>& document, const char* key) {
        return document && document->contains(key) ? std::optional(document->at(key)) : std::nullopt;
    };
    return std::ranges::all_of(ServerFields,
                               [&](const char* key) { return field(change.before, key) == field(change.after, key); });
}

bool ShowsOwnPresence(std::string_view userId, const DocumentChange& change) {
    return !change.after || TextOr(*change.after, "id") == userId;
}

// A missing document counts as a total of 0, so a first win must store 1 to 3; from 12, only 13 to
// 15 pass.
bool AddsOneWin(std::string_view userId, const DocumentChange& change) {
    if (!change.after || TextOr(*change.after, "userId") != userId) return false;
    const std::int64_t before = change.before ? IntegerOr(*change.before, "total") : 0;
    const std::int64_t after = IntegerOr(*change.after, "total");
    return after >= before + 1 && after <= before + 3;
}

enum class Reading { None, ById, ByIdAndQuery };

// Order matters where patterns overlap: flash card results would fall under Always if the wider
// education rule stood before theirs.
struct Rule {
    std::string_view pattern;
    Reading reading;
    WriteCheck mayWrite;
};

/// The first rule that fits the path decides.
constexpr std::array Rules{
    Rule{"users/<uid>", Reading::ById, KeepsServerFields},
    Rule{"users/*", Reading::ById, Never},
    Rule{"users/<uid>/games/*", Reading::ByIdAndQuery, Always},
    Rule{"users/<uid>/education/flash_cards/results/*", Reading::ByIdAndQuery, CreatesOnly},
    Rule{"users/<uid>/education/**", Reading::ByIdAndQuery, Always},
    Rule{"users/<uid>/player/inventory", Reading::ById, Never},
    Rule{"users/<uid>/star_passes/*", Reading::ByIdAndQuery, Never},
    Rule{"users/<uid>/player/inventoryInitializer", Reading::None, Always},
    Rule{"users/<uid>/player/localInventory/toProcess/*", Reading::None, Always},
    Rule{"location_states/*/players/<uid>", Reading::ByIdAndQuery, ShowsOwnPresence},
    Rule{"location_states/*/players/*", Reading::ByIdAndQuery, Never},
    Rule{"ombervale/frontier/leaderboard/<uid>", Reading::None, AddsOneWin},
    Rule{"feedback_monthly/**", Reading::None, CreatesOnly},
    Rule{"feedback_topics/**", Reading::None, CreatesOnly},
    Rule{"question_errors_monthly/**/<uid>", Reading::None, Always},
};

// The prefix is tested ahead of the table because `*` fits a whole segment and cannot ask for one
// that starts with "hub_".
Rule RuleFor(std::string_view userId, std::string_view path) {
    constexpr Rule Closed{"", Reading::None, Never};
    if (path.starts_with("location_states/") && !path.starts_with("location_states/hub_")) return Closed;
    const auto* const rule = std::ranges::find_if(
        Rules, [&](const Rule& candidate) { return PathMatches(candidate.pattern, path, userId); });
    return rule != Rules.end() ? *rule : Closed;
}

}  // namespace

bool PathMatches(std::string_view pattern, std::string_view path, std::string_view userId) {
    return Matches(DocumentPath::Split(pattern), DocumentPath::Split(path), userId);
}

bool AccessRules::MayRead(std::string_view userId, std::string_view path) {
    return RuleFor(userId, path).reading != Reading::None;
}

// Listing "location_states/hub_1/players" thus passes over the `<uid>` rule and is decided by the
// `*` rule after it.
bool AccessRules::MayList(std::string_view userId, std::string_view collection) {
    // The empty id fits a wildcard and nothing else, so it stands for every document of the collection.
    return RuleFor(userId, std::string(collection) + "/").reading == Reading::ByIdAndQuery;
}

bool AccessRules::MayWrite(std::string_view userId, const DocumentChange& change) {
    return RuleFor(userId, change.path).mayWrite(userId, change);
}

}  // namespace Tessal
