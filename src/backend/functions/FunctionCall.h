#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Json.h"

namespace Tessal {

class Transaction;

/// One call of a cloud function. It acts on `userId` alone, whatever id the arguments name, and changes nothing if it
/// throws.
struct FunctionCall {
    Transaction& transaction;
    const std::string& userId;
    const Json& arguments;
    /// The remote configuration, with its values as the operator wrote them.
    const Json& config;
    DateTime now;

    /// The setting `key` as JSON, whether it was written as such or inside a text.
    Json StructuredSetting(const char* key) const {
        const Json& value = config.at(key);
        return value.is_string() ? ParseJson(value.get_ref<const std::string&>()) : value;
    }
};

}  // namespace Tessal
