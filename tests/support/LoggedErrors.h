#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace Tessal {

/// Collects the errors that are logged while it exists.
class LoggedErrors {
public:
    LoggedErrors() {
        Log::Watch([this](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error) errors.emplace_back(message);
        });
    }
    LoggedErrors(const LoggedErrors&) = delete;
    ~LoggedErrors() { Log::Watch(nullptr); }

    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
};

}  // namespace Tessal
