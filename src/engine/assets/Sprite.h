#pragma once

#include <string>

#include "base/Archive.h"

namespace Tessal {

/// A picture, by its name: a path under assets/art without the ending, or "icon:broadsword". It may be empty.
struct Sprite {
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
    bool Exists() const;

    std::string name;
};

/// Reading checks that the picture is there.
template <>
struct Codec<Sprite> {
    static void Read(const JsonReader& reader, Sprite& sprite);
};

}  // namespace Tessal
