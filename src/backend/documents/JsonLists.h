#pragma once

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Tessal {

/// JSON lists used as sets. Null counts as the empty list.
inline bool ListContains(const Json& list, const Json& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// False when the value was already there.
inline bool AppendOnce(Json& list, const Json& value) {
    if (ListContains(list, value)) return false;
    list.push_back(value);
    return true;
}

inline void RemoveFromList(Json& list, const Json& value) {
    if (list.is_array()) std::erase(list.get_ref<Json::array_t&>(), value);
}

}  // namespace Tessal
