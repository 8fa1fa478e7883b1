#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. A failure throws a std::system_error that names the path.
namespace Tessal::Files {

enum class Access { Everyone, OwnerOnly };

bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// Makes `folder` and the missing ones on the way. Those made for `OwnerOnly` are the owner's alone; folders that are
/// already there keep their access.
void MakeFolders(const std::string& folder, Access access = Access::Everyone);
/// Makes the folders on the way, as `MakeFolders` does. After a crash or a power cut the file holds the old content or
/// the new, never a part.
void Write(const std::string& path, std::string_view content, Access access = Access::Everyone);
/// The paths of the files in and below `folder` whose names end so, sorted. None when there is no such folder.
std::vector<std::string> List(const std::string& folder, std::string_view ending);

/// A path in the checkout that the running program was built in, such as "assets/data" or "hosted".
std::string InProject(std::string_view relativePath);

/// A new folder that is removed, with all in it, at the end of this object's life.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// Raises this process's limit of open files to its hard limit, and gives the limit now in force. A socket counts too.
std::size_t RaiseOpenFileLimit();

}  // namespace Tessal::Files
