/*
 * Reads and writes whole files through POSIX descriptors, and makes, lists and removes folders. An
 * open file belongs to an object that closes it and turns a failed read, write or sync into an
 * exception with its path. Write fills a draft beside the target, syncs it, renames it over the
 * target and then syncs the folder.
 */
#include "base/Files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessal::Files {
namespace {

namespace fs = std::filesystem;

// Takes the reason from errno, so it must come right after the call that failed.
[[noreturn]] void Fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
public:
    OpenFile(std::string path, int flags, mode_t mode = 0)
        : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0) Fail(this->path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string content;
        // Filled again and again until read gives 0 at the end of the file, so the size need not
        // be known beforehand.
        char buffer[1 << 16];
        while (const ssize_t count = Checked(read(descriptor, buffer, sizeof buffer))) content.append(buffer, count);
        return content;
    }

    // A single write may take only part of the content; that part is cut off and the rest offered
    // again.
    void WriteAll(std::string_view content) const {
        while (!content.empty()) content.remove_prefix(Checked(write(descriptor, content.data(), content.size())));
    }

    void Sync() const { Checked(fsync(descriptor)); }

private:
    ssize_t Checked(ssize_t result) const {
        if (result < 0) Fail(path);
        return result;
    }

    std::string path;
    int descriptor;
};

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void MakeFolders(const std::string& folder, Access access) {
    if (access == Access::Everyone) {
        fs::create_directories(folder);
        return;
    }
    // One by one, so that none is open to others even for a moment.
    fs::path made;
    for (const fs::path& part : fs::absolute(folder)) {
        made /= part;
        // EEXIST is no failure: the walk starts at the root and passes folders that are already
        // there.
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) Fail(made);
    }
}

void Write(const std::string& path, std::string_view content, Access access) {
    const fs::path folder = fs::absolute(path).parent_path();
    MakeFolders(folder, access);

    const std::string draft = path + ".new";
    // A draft left by an interrupted Write would make O_EXCL fail. The file must be new, because
    // open applies the mode only to a file that it creates.
    unlink(draft.c_str());
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0644);
    file.WriteAll(content);
    // Comes before the rename, so that the target's name never leads to content that is not yet on
    // the disk.
    file.Sync();
    fs::rename(draft, path);
    // The rename is a change to the folder, and lasts through a power cut only once the folder is
    // synced.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

std::vector<std::string> List(const std::string& folder, std::string_view ending) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

// A program at /x/build/debug/bin/app gives the root /x, worked out once.
std::string InProject(std::string_view relativePath) {
    // Programs land in build/<preset>/bin.
    static const fs::path root = (fs::read_symlink("/proc/self/exe").parent_path() / "../../..").lexically_normal();
    return root / relativePath;
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "tessal-XXXXXX") {
    // Replaces the X's in `path` itself, which then holds the real name.
    if (!mkdtemp(path.data())) Fail(path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// Gives 0 when the limit cannot be read, and the old limit when raising it is refused.
std::size_t RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace Tessal::Files
