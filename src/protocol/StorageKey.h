#pragma once

#include <string>
#include <string_view>

namespace Tessal {

/// The key pair that may download from object storage.
struct StorageKey {
    std::string id;
    std::string secret;

    /// The Authorization header of the authorisation request.
    std::string Authorization() const;

    /// Reads "id:secret". Throws `std::invalid_argument`, without quoting the text.
    static StorageKey Parse(std::string_view text);

    /// The key in `file`, which is made when it does not exist.
    static StorageKey LoadOrCreate(const std::string& file);
};

}  // namespace Tessal
