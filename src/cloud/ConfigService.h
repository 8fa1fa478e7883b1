#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Task.h"

namespace Tessal {

class CloudConnection;

/// The remote configuration, as texts by key. Main thread only.
class ConfigService {
public:
    explicit ConfigService(std::shared_ptr<CloudConnection> connection);

    /// Always asks the server. When that fails, with a `CloudError`, the values active before stay active.
    Task<> FetchAndActivate();

    /// The empty text for a key that the active configuration lacks.
    std::string GetString(std::string_view key) const;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    std::shared_ptr<CloudConnection> connection;
    std::shared_ptr<Values> active = std::make_shared<Values>();
};

}  // namespace Tessal
