/*
 * Reads the file on each call but parses it only when its text has changed, or while no sound
 * version has been read. Callers share an immutable snapshot, which a later edit replaces and
 * never alters.
 */
#include "backend/hosting/HostedConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"

namespace Tessal {

std::shared_ptr<const Json> HostedConfig::Current() {
    // The file is small, and its time stamp can miss a quick second edit.
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();

    const std::lock_guard lock(mutex);
    if (values && contents.view() == lastContents) return values;
    // Kept before parsing, so a broken text with an older version to fall back on is logged once,
    // not on every call.
    lastContents = contents.view();
    if (Json parsed = Json::parse(lastContents, nullptr, false); parsed.is_object()) {
        values = std::make_shared<const Json>(std::move(parsed));
    } else if (values) {
        Log::Error("{} is missing or not a JSON object; its last sound version stays in use", file.string());
    } else {
        throw std::runtime_error(file.string() + " is missing or not a JSON object");
    }
    return values;
}

Json HostedConfig::AsTexts() {
    Json texts = *Current();
    for (Json& value : texts) {
        if (!value.is_string()) value = value.dump();
    }
    return texts;
}

}  // namespace Tessal
