#pragma once

#include <cstdint>

#include "base/Json.h"

namespace Tessal {

/// Values that the server fills in. They may stand at the top level of a document only.
namespace FieldValue {

/// The server's time of the write, stored as milliseconds since 1970 UTC.
Json ServerTimestamp();

/// The stored whole number plus `amount`; a missing value counts as 0.
Json Increment(std::int64_t amount);

}  // namespace FieldValue

}  // namespace Tessal
