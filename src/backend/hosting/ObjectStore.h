#pragma once

#include <filesystem>
#include <string>

#include "protocol/Message.h"
#include "protocol/StorageKey.h"

namespace Tessal {

/// Serves the files `<folder>/<bucket>/<file>` to holders of the read-only key. Safe on any thread.
class ObjectStore {
public:
    ObjectStore(std::filesystem::path folder, const StorageKey& key);

    /// Trades the key for the address and the token that downloads use.
    Reply Authorize(const Request& request) const;

    /// `name` is "<bucket>/<file>". Compressed clips need no token.
    Reply Download(std::string_view name, const Request& request) const;

private:
    std::filesystem::path folder;
    std::string keyAuthorization;
    /// Derived from the key, so it outlasts a restart and is good on every server that has the key.
    std::string token;
};

}  // namespace Tessal
