/*
 * Carries a query over the wire as JSON and runs it in memory on the documents of one collection.
 * `FromJson` checks what `Apply` relies on: a valid collection path, a map in `equal` and a limit
 * that is not negative. `Apply` then filters, sorts and cuts, in that order, since the sort needs
 * the filter's guarantee and the cut needs the sorted list.
 */
#include "protocol/QueryCriteria.h"

#include <algorithm>
#include <tuple>

#include "protocol/DocumentPath.h"
#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

/// Booleans, then numbers, then texts, then everything else as equal. A long double holds a 64-bit integer exactly.
std::tuple<int, long double, std::string_view> SortKey(const Json& value) {
    // The first element ranks the kinds, so values of different kinds never compare by content:
    // the number 9 comes before the text "10". The text is a view into `value`, which must outlive
    // the key.
    if (value.is_boolean()) return {0, value.get<bool>() ? 1.0L : 0.0L, {}};
    if (value.is_number()) return {1, value.get<long double>(), {}};
    if (value.is_string()) return {2, 0, value.get_ref<const std::string&>()};
    return {3, 0, {}};
}

}  // namespace

std::vector<StoredDocument> QueryCriteria::Apply(std::vector<StoredDocument> documents) const {
    std::erase_if(documents, [this](const StoredDocument& document) {
        const auto differs = [&](const auto& wanted) {
            const auto field = document.fields.find(wanted.first);
            // An absent field differs from every wanted value, even from null.
            return field == document.fields.end() || *field != wanted.second;
        };
        return (!orderBy.empty() && !document.fields.contains(orderBy)) ||
               std::ranges::any_of(equal.get_ref<const Json::object_t&>(), differs);
    });
    std::ranges::sort(documents, [this](const StoredDocument& a, const StoredDocument& b) {
        if (orderBy.empty()) return a.id < b.id;
        // `[]` on a const document needs the field to exist, which the filter above ensures.
        const auto order = SortKey(a.fields[orderBy]) <=> SortKey(b.fields[orderBy]);
        if (order == 0) return a.id < b.id;
        // Only the order of the keys is reversed, not that of ties: descending scores of b=5, a=5
        // and c=7 give c, a, b.
        return descending ? order > 0 : order < 0;
    });
    if (limit && documents.size() > *limit) documents.resize(*limit);
    return documents;
}

Json QueryCriteria::ToJson() const {
    Json json{{"collection", collection}, {"equal", equal}, {"orderBy", orderBy}, {"descending", descending}};
    // Left out when unset, because a limit of 0 is a real limit that yields no documents.
    if (limit) json["limit"] = *limit;
    return json;
}

QueryCriteria QueryCriteria::FromJson(const Json& json) {
    QueryCriteria query{.collection = RequireText(json, "collection"),
                        .equal = json.value("equal", Json::object()),
                        .orderBy = json.contains("orderBy") ? RequireText(json, "orderBy") : "",
                        .descending = json.contains("descending") && RequireBool(json, "descending")};
    DocumentPath::CheckCollection(query.collection);
    // The default above covers an absent "equal" only. `Apply` reads the map by reference as an
    // object, which throws a JSON error for any other type.
    if (!query.equal.is_object()) throw CloudError(StatusCode::InvalidArgument, "\"equal\" must be a map");
    if (json.contains("limit")) {
        const std::int64_t limit = RequireInteger(json, "limit");
        // Must precede the cast, which would turn -1 into the largest possible limit.
        if (limit < 0) throw CloudError(StatusCode::InvalidArgument, "\"limit\" must not be negative");
        query.limit = static_cast<std::size_t>(limit);
    }
    return query;
}

}  // namespace Tessal
