#pragma once

#include <exception>
#include <string>

#include "base/Archive.h"
#include "base/Files.h"
#include "base/Log.h"

/// The small JSON files in which the device keeps its settings. The game can do without them, so a file that cannot be
/// read or written costs a warning and no more. An empty path stands for no file.
namespace Tessal::DeviceFile {

/// A fresh T when the file is missing or damaged.
template <class T>
T Load(const std::string& path) {
    if (!Files::Exists(path)) return {};
    try {
        T value{};
        ReadJsonText(Files::Read(path), value, path);
        return value;
    } catch (const std::exception& error) {
        Log::Warning("Starting afresh: {}", error.what());
        return {};
    }
}

template <class T>
void Store(const std::string& path, const T& value) {
    if (path.empty()) return;
    try {
        Files::Write(path, ToJsonText(value));
    } catch (const std::exception& error) {
        Log::Warning("Could not save {}: {}", path, error.what());
    }
}

}  // namespace Tessal::DeviceFile
