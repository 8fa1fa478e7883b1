#pragma once

#include <string>
#include <string_view>

#include "base/Task.h"

namespace Tessal {

class ConfigService;

/// Typed access to the remote configuration. An absent key reads as the empty text, which is no number. A value that
/// cannot be converted throws a FormatError.
class RemoteConfig : public Tracked {
public:
    explicit RemoteConfig(ConfigService& service) : service(service) {}

    /// Whether the fetch succeeded. If not, the values active before stay active.
    Task<bool> FetchDataAsync();

    /// A fraction is cut off.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    /// A fetch has ended, well or badly.
    bool ready = false;

private:
    ConfigService& service;
};

}  // namespace Tessal
