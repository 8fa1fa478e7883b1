#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessal {

/// The names of a scoped enumeration's values are read from the compiler, for values from -1 up to this one.
template <class E>
constexpr int EnumLimit = 46;

namespace Detail {

/// Empty for a value without a name, which the compiler prints as a cast.
template <auto Value>
constexpr std::string_view ValueName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::size_t start = text.find_last_of(":) ") + 1;
    return text[start - 1] == ':' ? text.substr(start) : std::string_view{};
}

template <class E, int... Index>
constexpr auto ValueNames(std::integer_sequence<int, Index...>) {
    return std::array<std::string_view, sizeof...(Index)>{ValueName<static_cast<E>(Index - 1)>()...};
}

/// The name of each value, from -1 up.
template <class E>
constexpr auto EnumNames = ValueNames<E>(std::make_integer_sequence<int, EnumLimit<E> + 2>{});

std::string EnumName(std::span<const std::string_view> names, int value);
std::optional<int> EnumValue(std::span<const std::string_view> names, std::string_view name);

}  // namespace Detail

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    return Detail::EnumName(Detail::EnumNames<E>, static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = Detail::EnumValue(Detail::EnumNames<E>, name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every named value, in rising order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    int value = -1;
    for (const std::string_view name : Detail::EnumNames<E>) {
        if (!name.empty()) values.push_back(static_cast<E>(value));
        ++value;
    }
    return values;
}

}  // namespace Tessal
