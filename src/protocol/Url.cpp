#include "protocol/Url.h"

#include <charconv>
#include <stdexcept>

#include "base/Strings.h"

namespace Tessal {

Url Url::Parse(std::string_view text) {
    static const Strings::Pattern originPattern(R"(([a-zA-Z]+)://([a-zA-Z0-9_.\-]+|\[[0-9a-fA-F:]+\])(:[0-9]{1,5})?)");
    const std::size_t schemeEnd = text.find("://");
    // The search starts behind "://" so that its own slashes do not end the origin. Without a
    // later slash the whole text is the origin and the path is empty.
    const std::string origin(schemeEnd == std::string_view::npos ? "" : text.substr(0, text.find('/', schemeEnd + 3)));
    if (!originPattern.Matches(origin)) throw std::invalid_argument("A URL has the form SCHEME://HOST[:PORT][/PATH]");
    return {Strings::ToLower(text.substr(0, schemeEnd)), Strings::ToLower(originPattern.ReplaceAll(origin, "$2")),
            origin, std::string(text.substr(origin.size()))};
}

std::string Url::Decode(std::string_view encoded, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = encoded.data() + i + 1;
        // The bounds are checked before `digits` is read. Comparing `ptr` makes sure that both
        // characters were hex digits: "%2G" stops after one and stays as it is.
        if (encoded[i] == '%' && i + 2 < encoded.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded.push_back(static_cast<char>(byte));
            // Skips the two digits, so that the result is not decoded again: "%252F" gives "%2F".
            i += 2;
        } else {
            decoded.push_back(plusIsSpace && encoded[i] == '+' ? ' ' : encoded[i]);
        }
    }
    return decoded;
}

bool Url::IsLoopback() const {
    // Judges the host as written, without looking up its name.
    static const Strings::Pattern loopback(R"(localhost|\[::1\]|127(\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){3})");
    return loopback.Matches(host);
}

}  // namespace Tessal
