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

namespace Detail {
void WriteInBackground(std::string path, std::string text);
}  // namespace Detail

/// The same off the frame, since flushing a file to the disk can take longer than a frame: the value is written out
/// now, and the file on a thread of its own. Files land in the order they were given; `MainQueue::WaitForWorkers` waits
/// for them.
template <class T>
void StoreInBackground(const std::string& path, const T& value) {
    if (!path.empty()) Detail::WriteInBackground(path, ToJsonText(value));
}

}  // namespace Tessal::DeviceFile
