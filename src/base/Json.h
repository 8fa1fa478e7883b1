#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Tessal {

/// Keeps its keys in order and its integers exact. Only declared here: <nlohmann/json.hpp> is slow to compile, so it is
/// included by the source files that need it and by no widely used header.
using Json = nlohmann::ordered_json;

/// A text or a stored value is not what it should be.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws FormatError for a text that is malformed, or nested more deeply than any of ours.
Json ParseJson(std::string_view text);
/// About what `json` takes in memory, its own bytes and every allocation below it. A tree takes far more than its text:
/// an empty map, 2 bytes of text, takes some 60.
std::size_t JsonFootprint(const Json& json);

/// Compact. Bytes that are not UTF-8 become replacement characters.
std::string DumpJson(const Json& json);

}  // namespace Tessal
