#include "engine/device/DeviceFile.h"

#include "base/MainQueue.h"
#include "base/Worker.h"

namespace Tessal::DeviceFile::Detail {

void WriteInBackground(std::string path, std::string text) {
    // One thread keeps the writes in order, so that a file never goes back to an older content.
    static Worker writer;
    writer.Run([path = std::move(path), text = std::move(text)] {
        try {
            Files::Write(path, text);
        } catch (const std::exception& error) {
            MainQueue::Post(
                [path, message = std::string(error.what())] { Log::Warning("Could not save {}: {}", path, message); });
        }
    });
}

}  // namespace Tessal::DeviceFile::Detail
