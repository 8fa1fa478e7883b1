#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessal {

/// Why a cloud request failed. The numbers are the canonical status codes and travel on the wire.
enum class StatusCode {
    Ok = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

/// The enumerator's name, as logs show it.
std::string_view ToString(StatusCode code);

/// A request that was refused or could not be carried out.
class CloudError : public std::runtime_error {
public:
    CloudError(StatusCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    StatusCode Code() const { return code; }

private:
    StatusCode code;
};

/// No answer came, so the request may or may not have taken effect. Its code is never Unavailable,
/// which the nickname dialog reads as a complaint about the name.
class ConnectionError : public CloudError {
public:
    explicit ConnectionError(const std::string& reason)
        : CloudError(StatusCode::DeadlineExceeded, "Could not reach the server: " + reason) {}
};

}  // namespace Tessal
