/*
 * Turns doubles into ints, measures vectors, and reads and writes colours as hex text. The
 * rounding functions make the value whole first and leave the cast to ToInt, which ToHexString
 * reaches too through RoundToInt.
 */
#include "base/Math.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace Tessal {
namespace {

/// Saturates, and gives 0 for what is not a number, where a plain cast would be undefined.
int ToInt(double whole) {
    if (std::isnan(whole)) return 0;
    // A double holds both int limits exactly, so 3e9 becomes 2147483647 before the cast.
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    // All the text must be digits: "12g" stops at the g and is refused, as is empty text.
    if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;

    // The shift comes before the mask: in "f80", green is 0xf80 >> 4 & 15 = 8, giving 8 / 15.
    const auto channel = [&](int shift, unsigned full) { return static_cast<float>(bits >> shift & full) / full; };
    switch (hex.size()) {
        case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15)};
        case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255)};
        case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
        default: return std::nullopt;
    }
}

std::string Color::ToHexString() const {
    // Clamping keeps each channel to two digits. 0.5 gives 127.5, which rounds to 128, or "80".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace Tessal
