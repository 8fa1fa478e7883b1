/*
 * Guards the way from raw request text to typed values. `ParseRequestBody` scans the text with
 * `CheckShape` before it lets the JSON parser build anything. The `Require` functions then read
 * members and refuse bad ones with InvalidArgument, while the `Or` functions fall back quietly.
 */
#include "protocol/WireJson.h"

#include <limits>
#include <vector>

#include "base/Strings.h"
#include "protocol/Status.h"

namespace Tessal {
namespace {

constexpr std::size_t MaxRequestDepth = 32;

/// A container being read, and whether a value has begun in it yet.
struct Open {
    bool isList;
    bool isEmpty = true;
    std::size_t numKeys = 0;
};

/// Runs before the parser, because copying or printing a deep value recurses and would overflow the stack, and because
/// a value takes many times its text in memory: `[{},{},…]` takes some 30 bytes of tree for each 3 of text.
void CheckShape(std::string_view text) {
    // One entry for each container still open, so its size is the current depth. The count starts
    // at 1 for the outermost value. This scan does not check the grammar; malformed text that
    // passes it is left to the parser.
    std::vector<Open> open;
    std::size_t numValues = 1;
    const auto countValue = [&] {
        if (++numValues > MaxValuesInRequest) {
            throw CloudError(StatusCode::InvalidArgument,
                             "The request holds more than " +
                                 Strings::WithThousands(static_cast<std::int64_t>(MaxValuesInRequest)) + " values");
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        // The first value of a list has no comma before it.
        if (!open.empty() && open.back().isList && open.back().isEmpty && c != ']') {
            open.back().isEmpty = false;
            countValue();
        }
        if (c == '"') {
            // Skips the whole string, because brackets, commas and colons in it are plain text. A
            // backslash also skips the character after it, so an escaped quote does not end the
            // string.
            for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\' ? 1 : 0;
        } else if (c == '{' || c == '[') {
            open.push_back({c == '['});
            if (open.size() > MaxRequestDepth) {
                throw CloudError(StatusCode::InvalidArgument, "The request is nested too deeply");
            }
        } else if (open.empty()) {
            // Keeps a stray closing bracket from popping an empty stack.
            continue;
        } else if (c == '}' || c == ']') {
            open.pop_back();
        } else if (c == ',' && open.back().isList) {
            // A comma in a map is not counted, since the colon of the next member will be.
            countValue();
        } else if (c == ':') {
            // Counts colons and not distinct names, so repeated keys count each time.
            if (++open.back().numKeys > MaxKeysInMap) {
                throw CloudError(StatusCode::InvalidArgument, "A map in the request has too many keys");
            }
            countValue();
        }
    }
}

template <class Predicate>
const Json& Require(const Json& object, const char* key, const char* kind, Predicate isOfKind) {
    // `find` gives `end()` for anything but an object, so a list entry that is a mere number is
    // refused here as well. The returned reference points into `object`, which must outlive it.
    const auto member = object.find(key);
    if (member == object.end() || !isOfKind(*member)) {
        throw CloudError(StatusCode::InvalidArgument, std::string("\"") + key + "\" must be " + kind);
    }
    return *member;
}

}  // namespace

Json ParseRequestBody(std::string_view text) {
    CheckShape(text);
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) throw CloudError(StatusCode::InvalidArgument, "The request is not a JSON object");
    return parsed;
}

bool IsInteger(const Json& value) {
    constexpr auto Largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The parser stores whole numbers without a sign as unsigned, and 9223372036854775808 would
    // turn negative when read as signed. 1.0 is stored as a floating-point number and is refused.
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= Largest : value.is_number_integer();
}

const std::string& RequireText(const Json& object, const char* key) {
    return Require(object, key, "a text", [](const Json& value) { return value.is_string(); })
        .get_ref<const std::string&>();
}

std::int64_t RequireInteger(const Json& object, const char* key) {
    return Require(object, key, "a whole number", IsInteger).get<std::int64_t>();
}

bool RequireBool(const Json& object, const char* key) {
    return Require(object, key, "true or false", [](const Json& value) { return value.is_boolean(); }).get<bool>();
}

const Json& RequireList(const Json& object, const char* key) {
    return Require(object, key, "a list", [](const Json& value) { return value.is_array(); });
}

std::int64_t IntegerOr(const Json& object, const std::string& key, std::int64_t fallback) {
    const auto member = object.find(key);
    // A stored 1.5 or text counts as absent and gives `fallback`.
    return member != object.end() && IsInteger(*member) ? member->get<std::int64_t>() : fallback;
}

std::string TextOr(const Json& object, const std::string& key, std::string_view fallback) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string(fallback);
}

}  // namespace Tessal
