#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Archive.h"

namespace Tessal {

struct RigData;

/// A cut-out figure's bones, slots, skins and animations; or nothing, which shows nothing. Copies are cheap, and all
/// rigs of one name share their data. Main thread only.
class Rig {
public:
    Rig() = default;
    /// The file in assets/rigs with this name, such as "creatures/boar". Throws a FormatError that names the file and
    /// the field when it is missing or malformed. An empty name gives an empty rig.
    explicit Rig(std::string_view name);
    explicit Rig(std::shared_ptr<const RigData> data) : data(std::move(data)) {}

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Rig&) const = default;

    /// Empty for an empty rig.
    const std::string& Name() const;
    /// In the order of the file, after "default".
    std::vector<std::string> SkinNames() const;
    bool HasSkin(std::string_view skin) const;
    bool HasSlot(std::string_view slot) const;
    bool HasAnimation(std::string_view animation) const;
    /// In seconds. Throws when there is no such animation.
    float Duration(std::string_view animation) const;

    /// For the engine. Throws when the rig is empty.
    const RigData& Data() const;

private:
    std::shared_ptr<const RigData> data;
};

/// As its name. Reading loads and checks the rig.
template <>
struct Codec<Rig> {
    static void Read(const JsonReader& reader, Rig& rig);
};

}  // namespace Tessal
