/*
 * Reads, creates and presents the key for object storage. `LoadOrCreate` writes the same
 * "id:secret" form that `Parse` reads, and `Authorization` encodes it as HTTP Basic credentials.
 */
#include "protocol/StorageKey.h"

#include <filesystem>
#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"

namespace Tessal {

std::string StorageKey::Authorization() const {
    return "Basic " + Strings::ToBase64(id + ":" + secret);
}

StorageKey StorageKey::Parse(std::string_view text) {
    // Trimming drops the newline that `LoadOrCreate` ends the file with. Neither half may contain
    // a colon, since "a:b:c" would give three parts.
    const std::vector<std::string> parts = Strings::Split(Strings::Trim(text), ":");
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
        throw std::invalid_argument("A storage key has the form ID:SECRET");
    }
    return {parts[0], parts[1]};
}

StorageKey StorageKey::LoadOrCreate(const std::string& file) {
    if (Files::Exists(file)) {
        // A key copied over from another server may have come with everyone's access.
        namespace fs = std::filesystem;
        std::error_code error;
        // Narrowed before the secret is read. A failure is only logged, so the key still loads.
        fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
        if (error) Log::Warning("Could not make {} readable by its owner alone: {}", file, error.message());
        return Parse(Files::Read(file));
    }
    // Tokens consist of letters and digits, so no colon can upset `Parse`.
    StorageKey key{Strings::ToLower(Secrets::NewToken().substr(0, 25)), Secrets::NewToken().substr(0, 31)};
    Files::Write(file, key.id + ":" + key.secret + "\n", Files::Access::OwnerOnly);
    return key;
}

}  // namespace Tessal
