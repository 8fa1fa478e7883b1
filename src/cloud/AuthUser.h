#pragma once

#include <cstdint>
#include <string>

namespace Tessal {

/// A signed-in account. Times are milliseconds since 1970 UTC.
struct AuthUser {
    std::string id;
    std::int64_t creationTime = 0;
    std::int64_t lastSignInTime = 0;
};

}  // namespace Tessal
