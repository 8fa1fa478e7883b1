/*
 * Names status codes for logs by using the code's number as an index into a table.
 */
#include "protocol/Status.h"

#include <array>

namespace Tessal {

std::string_view ToString(StatusCode code) {
    static constexpr std::array<std::string_view, 17> Names{
        "Ok",       "Cancelled",      "Unknown",          "InvalidArgument",   "DeadlineExceeded",
        "NotFound", "AlreadyExists",  "PermissionDenied", "ResourceExhausted", "FailedPrecondition",
        "Aborted",  "OutOfRange",     "Unimplemented",    "Internal",          "Unavailable",
        "DataLoss", "Unauthenticated"};
    // Codes can come from the wire, so a number such as 99 gets "Unknown"; a negative one wraps to
    // a huge index and does too.
    const auto index = static_cast<std::size_t>(code);
    return index < Names.size() ? Names[index] : "Unknown";
}

}  // namespace Tessal
