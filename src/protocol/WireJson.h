#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Tessal {

/// Parses a JSON object from an untrusted sender. Throws InvalidArgument when it is malformed, nested too deeply, has a
/// map with too many keys or holds more values than `MaxValuesInRequest`, each checked before any value is built.
Json ParseRequestBody(std::string_view text);

/// Keys are found by a linear search, so reading a map takes time in the square of its size.
inline constexpr std::size_t MaxKeysInMap = 2000;

/// Every value counts, each map and list among them. The largest request of the game, a learning save of the largest
/// course, writes 827 cards of eleven values each, some 9,200 in all; a tree of this many values takes some 4 MB.
inline constexpr std::size_t MaxValuesInRequest = 50'000;

/// Whether `value` is a whole number that fits 64 signed bits.
bool IsInteger(const Json& value);

/// The member `key` of `object`. Each throws InvalidArgument when it is absent or of another type.
const std::string& RequireText(const Json& object, const char* key);
std::int64_t RequireInteger(const Json& object, const char* key);
bool RequireBool(const Json& object, const char* key);
const Json& RequireList(const Json& object, const char* key);

/// The member `key` of `object`, or `fallback` when it is absent or of another type.
std::int64_t IntegerOr(const Json& object, const std::string& key, std::int64_t fallback = 0);
std::string TextOr(const Json& object, const std::string& key, std::string_view fallback = {});

}  // namespace Tessal
