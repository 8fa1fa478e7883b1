#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Tessal {

/// What a write would make of a document. No value means no document.
struct DocumentChange {
    std::string_view path;
    const std::optional<Json>& before;
    const std::optional<Json>& after;
};

/// What a signed-in player may do. Whatever has no rule is refused.
namespace AccessRules {

bool MayRead(std::string_view userId, std::string_view path);
bool MayList(std::string_view userId, std::string_view collection);
bool MayWrite(std::string_view userId, const DocumentChange& change);

}  // namespace AccessRules

/// Whether `path` fits `pattern`, in which `<uid>` stands for `userId`, `*` for any one segment and `**` for one or
/// more.
bool PathMatches(std::string_view pattern, std::string_view path, std::string_view userId);

}  // namespace Tessal
