#pragma once

#include <string>
#include <string_view>

namespace Tessal {

/// An absolute URL, taken apart. Nothing in it is decoded.
struct Url {
    std::string scheme;
    /// In lower case; an IPv6 address keeps its brackets.
    std::string host;
    /// Scheme, host and port, as they were written.
    std::string origin;
    /// Everything after the origin; may be empty.
    std::string path;

    /// Throws `std::invalid_argument` unless `text` starts with "scheme://host[:port]".
    static Url Parse(std::string_view text);

    bool IsLoopback() const;

    /// "%2F" to "/", and with `plusIsSpace`, as in a form's values, "+" to " ". A "%" without two hex digits after it
    /// stays as it is.
    static std::string Decode(std::string_view encoded, bool plusIsSpace = false);
};

}  // namespace Tessal
