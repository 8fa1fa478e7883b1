#pragma once

#include <filesystem>

namespace Tessal {

/// Keeps a second game out of a data folder. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace Tessal
