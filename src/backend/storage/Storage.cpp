/*
 * Picks the field that a collection is ranked by and reads its value from a document, for a
 * storage to index.
 */
#include "backend/storage/Storage.h"

#include "backend/Paths.h"
#include "protocol/WireJson.h"

namespace Tessal {

std::string_view RankingField(std::string_view collection) {
    if (collection.starts_with("location_states/")) return "timestamp";
    if (collection.starts_with("challenges/")) return "stars";
    if (collection == Paths::FrontierLeaderboard) return "total";
    return {};
}

std::optional<std::int64_t> RankingValue(std::string_view collection, const Json& fields) {
    const std::string name(RankingField(collection));
    // A missing field or a value such as 2.5 gives none, which keeps the document out of Top.
    if (name.empty() || !fields.contains(name) || !IsInteger(fields[name])) return std::nullopt;
    return fields[name].get<std::int64_t>();
}

}  // namespace Tessal
