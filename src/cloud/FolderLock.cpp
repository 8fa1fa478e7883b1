/*
 * Holds an exclusive flock on a file named "lock" in the data folder, from construction to
 * destruction; the file itself stays behind.
 */
#include "cloud/FolderLock.h"

#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Tessal {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Could not use the data folder " + folder.string());
    }
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(OpenLockFile(folder)) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws runs no destructor, so the descriptor is closed by hand.
        // LOCK_NB makes a second game fail here instead of waiting.
        close(descriptor);
        throw std::runtime_error("Another game is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Tessal
