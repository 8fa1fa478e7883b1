/*
 * Checks changes to documents, applies them and converts lists of them to and from JSON. Values
 * for the server to fill in travel as small maps with a reserved key, which `FieldValue` makes and
 * `Write::Apply` replaces with a real value. `WritesFromJson` runs `Check` on each write, so
 * `Apply` can count on a map of fields and on whole-number increments.
 */
#include "protocol/Write.h"

#include <algorithm>
#include <array>

#include "protocol/DocumentPath.h"
#include "protocol/FieldValue.h"
#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

// Recognised by the key alone; the value beside it is not read.
constexpr const char* TimestampKey = "$serverTimestamp";
constexpr const char* IncrementKey = "$increment";
constexpr int MaxDocumentDepth = 20;
// Indexed by the number of `Write::Kind` in both directions, so the order must match the
// enumerators.
constexpr std::array<std::string_view, 3> KindNames{"set", "merge", "delete"};

/// `depth` is 0 for the document and 1 for its fields.
void CheckValue(const Json& value, int depth) {
    if (!value.is_structured()) return;
    // Only maps and lists reach this, so containers may stand at depths 0 to 19, with plain values
    // one level below.
    if (depth >= MaxDocumentDepth) throw CloudError(StatusCode::InvalidArgument, "The document is nested too deeply");
    if (value.is_object() && value.size() > MaxKeysInMap) {
        throw CloudError(StatusCode::InvalidArgument, "A map in the document has too many keys");
    }
    // In `{"score": {"$increment": 5}}` the marker map is at depth 1, the only one that `Apply`
    // looks at. Deeper down it would be stored as it stands, and at depth 0 the reserved key would
    // be a field's name.
    if (depth != 1 && (value.contains(TimestampKey) || value.contains(IncrementKey))) {
        throw CloudError(StatusCode::InvalidArgument, "A timestamp or an increment must be a top-level field");
    }
    // Called for its exception; `Apply` would otherwise take a bad amount as 0.
    if (value.contains(IncrementKey)) RequireInteger(value, IncrementKey);
    for (const Json& child : value) CheckValue(child, depth + 1);
}

}  // namespace

Json FieldValue::ServerTimestamp() {
    return {{TimestampKey, true}};
}

Json FieldValue::Increment(std::int64_t amount) {
    return {{IncrementKey, amount}};
}

void Write::Check() const {
    DocumentPath::CheckDocument(path);
    if (!fields.is_object()) throw CloudError(StatusCode::InvalidArgument, "A document must be a map of fields");
    CheckValue(fields, 0);
}

std::optional<Json> Write::Apply(std::optional<Json> document, std::int64_t time) const {
    if (kind == Kind::Delete) return std::nullopt;
    // A set starts from nothing, as does a merge into a document that does not exist. With a
    // stored `n` of 4, an increment by 3 thus gives 7 in a merge but 3 in a set.
    Json result = kind == Kind::Merge && document ? std::move(*document) : Json::object();
    for (const auto& [key, value] : fields.get_ref<const Json::object_t&>()) {
        if (value.contains(TimestampKey)) {
            result[key] = time;
        } else if (value.contains(IncrementKey)) {
            std::int64_t sum = 0;
            // Signed overflow is undefined in C++, so the builtin does the sum and reports whether
            // it fitted. A stored value that is not a whole number counts as 0.
            if (__builtin_add_overflow(IntegerOr(result, key), IntegerOr(value, IncrementKey), &sum)) {
                throw CloudError(StatusCode::OutOfRange, "The increment overflows \"" + key + "\"");
            }
            result[key] = sum;
        } else {
            // A merge replaces each named field whole; maps inside it are not merged.
            result[key] = value;
        }
    }
    return result;
}

Json WritesToJson(const std::vector<Write>& writes) {
    Json list = Json::array();
    for (const Write& write : writes) {
        const std::string_view kind = KindNames.at(static_cast<std::size_t>(write.kind));
        list.push_back({{"kind", kind}, {"path", write.path}, {"fields", write.fields}});
    }
    return list;
}

// Takes the list by value so that the fields can be moved out of it. One bad entry throws and
// refuses the whole list.
std::vector<Write> WritesFromJson(Json list) {
    if (!list.is_array()) throw CloudError(StatusCode::InvalidArgument, "\"writes\" must be a list");
    std::vector<Write> writes;
    for (Json& entry : list) {
        const auto* const kind = std::ranges::find(KindNames, RequireText(entry, "kind"));
        if (kind == KindNames.end()) {
            throw CloudError(StatusCode::InvalidArgument, "\"kind\" must be set, merge or delete");
        }
        Write write{static_cast<Write::Kind>(kind - KindNames.begin()), RequireText(entry, "path")};
        // `RequireText` has already shown that the entry is an object, as `[]` with a key needs.
        // An absent "fields" becomes null here, which `Check` refuses, so a delete must send a map
        // too.
        write.fields = std::move(entry["fields"]);
        write.Check();
        writes.push_back(std::move(write));
    }
    return writes;
}

}  // namespace Tessal
