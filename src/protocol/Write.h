#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Tessal {

/// One change to one document. The server and the device's copy apply it with the same code.
struct Write {
    enum class Kind { Set, Merge, Delete };

    Kind kind = Kind::Set;
    std::string path;
    Json fields = Json::object();

    /// Throws InvalidArgument when the path or the fields could never be stored.
    void Check() const;

    /// The document after this write, made at `time` (milliseconds since 1970). No value means no document.
    std::optional<Json> Apply(std::optional<Json> document, std::int64_t time) const;
};

/// The writes of an atomic batch, as they are sent and queued.
Json WritesToJson(const std::vector<Write>& writes);

/// Throws InvalidArgument unless every write is sound.
std::vector<Write> WritesFromJson(Json list);

}  // namespace Tessal
