/*
 * Looks names up in a table that starts at value -1, so value 0 is at index 1.
 */
#include "base/Enum.h"

#include <algorithm>

namespace Tessal::Detail {

std::string EnumName(std::span<const std::string_view> names, int value) {
    // A value below -1 wraps to a huge index, and so comes out as its number.
    const std::size_t index = static_cast<std::size_t>(value) + 1;
    return index < names.size() && !names[index].empty() ? std::string(names[index]) : std::to_string(value);
}

std::optional<int> EnumValue(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin()) - 1;
}

}  // namespace Tessal::Detail
