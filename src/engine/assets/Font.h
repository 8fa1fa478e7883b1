#pragma once

#include <string>

namespace Tessal {

/// An installed font, by its family and optionally its weight: "Quicksand Medium", "Noto Sans CJK SC Bold". The name is
/// what Text::SetFont and a Label's `family` take. An empty one is the interface's own font.
struct Font {
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Font&) const = default;

    std::string name;
};

}  // namespace Tessal
