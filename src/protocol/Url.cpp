#include "protocol/Url.h"

#include <stdexcept>

#include "base/Strings.h"

namespace Tessal {

Url Url::Parse(std::string_view text) {
    static const Strings::Pattern originPattern(R"(([a-zA-Z]+)://([a-zA-Z0-9_.\-]+|\[[0-9a-fA-F:]+\])(:[0-9]{1,5})?)");
    const std::size_t schemeEnd = text.find("://");
    const std::string origin(schemeEnd == std::string_view::npos ? "" : text.substr(0, text.find('/', schemeEnd + 3)));
    if (!originPattern.Matches(origin)) throw std::invalid_argument("A URL has the form SCHEME://HOST[:PORT][/PATH]");
    return {Strings::ToLower(text.substr(0, schemeEnd)), Strings::ToLower(originPattern.ReplaceAll(origin, "$2")),
            origin, std::string(text.substr(origin.size()))};
}

bool Url::IsLoopback() const {
    static const Strings::Pattern loopback(R"(localhost|\[::1\]|127(\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){3})");
    return loopback.Matches(host);
}

}  // namespace Tessal
