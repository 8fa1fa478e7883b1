/*
 * Gathers messages from the log's watcher and compares them with the script's declarations only
 * when they are taken. A declaration made after an error was logged thus still covers it, if it
 * comes before the next TakeUnexpected() or Check(). The mutex guards `logged`, which the watcher
 * fills and TakeUnexpected() empties.
 */
#include "apps/tessal-drive/ErrorWatch.h"

#include <algorithm>
#include <utility>

#include "apps/tessal-drive/Command.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace Tessal::Drive {

void DeclaredErrors::Fields(Archive& archive) {
    archive("allowed", allowed);
    archive("awaited", awaited);
}

ErrorWatch::ErrorWatch(DeclaredErrors& declared) : declared(declared) {
    Log::Watch([this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Error && !message.starts_with("Qt: ")) return;
        const std::scoped_lock lock(mutex);
        logged.emplace_back(message);
    });
}

ErrorWatch::~ErrorWatch() {
    // The watcher holds `this`, so it is removed before the members go.
    Log::Watch(nullptr);
}

std::vector<std::string> ErrorWatch::TakeUnexpected() {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> unexpected;
    for (std::string& message : std::exchange(logged, {})) {
        const auto describesIt = [&](const std::string& piece) { return Strings::Contains(message, piece); };
        // Awaited pieces are tried first, and each is used up by one message: with "disk" awaited
        // once and not allowed, a second "disk full" is unexpected. The erasure shows in the
        // caller's DeclaredErrors.
        if (const auto found = std::ranges::find_if(declared.awaited, describesIt); found != declared.awaited.end()) {
            declared.awaited.erase(found);
        } else if (std::ranges::none_of(declared.allowed, describesIt)) {
            unexpected.push_back(std::move(message));
        }
    }
    return unexpected;
}

void ErrorWatch::Check() {
    const std::vector<std::string> unexpected = TakeUnexpected();
    if (!unexpected.empty()) Fail("Logged unexpectedly: {}", Strings::Join(unexpected, "\n"));
}

}  // namespace Tessal::Drive
