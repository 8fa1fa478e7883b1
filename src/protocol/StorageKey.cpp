#include "protocol/StorageKey.h"

#include <stdexcept>

#include "base/Files.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"

namespace Tessal {

std::string StorageKey::Authorization() const {
    return "Basic " + Strings::ToBase64(id + ":" + secret);
}

StorageKey StorageKey::Parse(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(Strings::Trim(text), ":");
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
        throw std::invalid_argument("A storage key has the form ID:SECRET");
    }
    return {parts[0], parts[1]};
}

StorageKey StorageKey::LoadOrCreate(const std::string& file) {
    if (Files::Exists(file)) return Parse(Files::Read(file));
    StorageKey key{Strings::ToLower(Secrets::NewToken().substr(0, 25)), Secrets::NewToken().substr(0, 31)};
    Files::Write(file, key.id + ":" + key.secret + "\n", Files::Access::OwnerOnly);
    return key;
}

}  // namespace Tessal
