/*
 * Turns the service's texts into typed settings, converting anew at each read and caching nothing.
 * The two numeric getters share one strict parser, and a text that does not fit throws an error
 * naming the key.
 */
#include "game/core/services/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/ConfigService.h"
#include "protocol/Status.h"

namespace Tessal {

namespace {

[[noreturn]] void ThrowBadValue(std::string_view key, std::string_view text, std::string_view wanted) {
    throw FormatError(fmt::format(R"(The configuration's "{}" should be {}, but is "{}")", key, wanted, text));
}

double ParseNumber(std::string_view key, std::string_view value) {
    const std::string trimmed = Strings::Trim(value);
    const char* const end = trimmed.data() + trimmed.size();
    double number = 0;
    // from_chars takes no leading plus, so one is stepped over. Comparing stop with end refuses
    // "12px", and isfinite refuses "inf", which from_chars would accept.
    const auto [stop, error] = std::from_chars(trimmed.data() + trimmed.starts_with('+'), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) ThrowBadValue(key, value, "a number");
    return number;
}

}  // namespace

Task<bool> RemoteConfig::FetchDataAsync() {
    Log::Info("Fetching data...");
    bool success = false;
    try {
        co_await service.FetchAndActivate();
        Log::Info("Fetch completed successfully!");
        success = true;
    } catch (const CloudError& error) {
        Log::Info("Fetch encountered an error. {}", error.what());
    }
    // Set after a CloudError too, so it tells that waiting is over, not that new values came.
    ready = true;
    co_return success;
}

int RemoteConfig::GetInt(std::string_view key) const {
    const std::string text = GetString(key);
    // Cutting comes before the range check, so 2147483647.9 passes and 2147483648 throws. Casting
    // a double beyond int's range would be undefined.
    const double number = std::trunc(ParseNumber(key, text));
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        ThrowBadValue(key, text, "a 32-bit integer");
    }
    return static_cast<int>(number);
}

float RemoteConfig::GetFloat(std::string_view key) const {
    return static_cast<float>(ParseNumber(key, GetString(key)));
}

bool RemoteConfig::GetBool(std::string_view key) const {
    static const Strings::Pattern yes("(?i)1|true|t|yes|y|on");
    // The empty last alternative makes an absent key read as false, where the numeric getters
    // throw.
    static const Strings::Pattern no("(?i)0|false|f|no|n|off|");
    const std::string text = GetString(key);
    if (yes.Matches(text)) return true;
    if (no.Matches(text)) return false;
    ThrowBadValue(key, text, "true or false");
}

std::string RemoteConfig::GetString(std::string_view key) const {
    return service.GetString(key);
}

}  // namespace Tessal
