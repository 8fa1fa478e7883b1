#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace Tessal {
namespace {

constexpr int MaxDepth = 64;

/// Copying and printing a value recurse, so depth is refused before any value is built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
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
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Tessal
