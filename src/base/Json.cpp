/*
 * Parses, measures and prints JSON values. ParseJson checks the nesting of the raw text before the
 * library builds anything, and turns the library's errors into FormatError. JsonFootprint walks a
 * finished value and adds up an estimate of its allocations.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace Tessal {
namespace {

constexpr int MaxDepth = 64;

/// Copying and printing a value recurse, so depth is refused before any value is built.
bool IsTooDeep(std::string_view text) {
    // Brackets within strings do not count, and a backslash skips the next character, so that an
    // escaped quote does not end the string.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // 64 open brackets pass; the 65th refuses the text.
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (IsTooDeep(text)) throw FormatError("JSON is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the tag in square brackets with which the library begins its messages.
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }
}

namespace {

/// What the allocator keeps beside each block that it hands out.
constexpr std::size_t AllocationOverhead = 16;

// A capacity of 31 costs 31 + 1 for the closing zero + 16 = 48 bytes.
std::size_t TextFootprint(const std::string& text) {
    // Short texts are kept inside the string itself.
    return text.capacity() > 15 ? text.capacity() + 1 + AllocationOverhead : 0;
}

/// What `json` holds below its own value.
std::size_t HeldBytes(const Json& json) {
    std::size_t bytes = 0;
    if (json.is_object()) {
        const auto& object = json.get_ref<const Json::object_t&>();
        // Counts capacity, not size, since spare room is allocated too. The members' own bytes are
        // included here, so the recursion adds only what lies below them.
        bytes += sizeof(object) + object.capacity() * sizeof(Json::object_t::value_type) + 2 * AllocationOverhead;
        for (const auto& [key, child] : object) bytes += TextFootprint(key) + HeldBytes(child);
    } else if (json.is_array()) {
        const auto& array = json.get_ref<const Json::array_t&>();
        bytes += sizeof(array) + array.capacity() * sizeof(Json) + 2 * AllocationOverhead;
        for (const Json& child : array) bytes += HeldBytes(child);
    } else if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        bytes += sizeof(text) + AllocationOverhead + TextFootprint(text);
    } else if (json.is_binary()) {
        bytes += sizeof(Json::binary_t) + json.get_binary().capacity() + 2 * AllocationOverhead;
    }
    return bytes;
}

}  // namespace

std::size_t JsonFootprint(const Json& json) {
    return sizeof(Json) + HeldBytes(json);
}

std::string DumpJson(const Json& json) {
    // The library's default handler would throw on bytes that are not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Tessal
