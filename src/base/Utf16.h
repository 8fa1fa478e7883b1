#pragma once

#include <string_view>

namespace Tessal {

/// How many 16-bit units this UTF-8 text would take. Passwords are measured so, on the device and on the server.
constexpr int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        if ((byte & 0xc0) != 0x80) units += byte >= 0xf0 ? 2 : 1;
    }
    return units;
}

}  // namespace Tessal
