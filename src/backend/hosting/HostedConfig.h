#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "base/Json.h"

namespace Tessal {

/// The operator's configuration file, a JSON object. A change is served at once. Safe on any thread.
class HostedConfig {
public:
    explicit HostedConfig(std::filesystem::path file) : file(std::move(file)) {}

    /// While the file is broken, the last sound version; throws when there has been none.
    std::shared_ptr<const Json> Current();

    /// Every value as the text that the game reads: a text as it stands, anything else as its JSON.
    Json AsTexts();

private:
    std::filesystem::path file;
    std::mutex mutex;
    std::string lastContents;
    std::shared_ptr<const Json> values;
};

}  // namespace Tessal
