#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Task.h"

/// Reports what players do. A debug build sends nothing, and sending never fails the caller.
///
///     Analytics::LogEventDetailed("questStarted", {{"thingId", quest.id}});
namespace Tessal::Analytics {

struct Parameter {
    std::string name;
    std::variant<int, bool, std::string> value;
};
using Parameters = std::vector<Parameter>;

inline constexpr std::string_view SignUpEvent = "sign_up";

/// To the app analytics service, which keeps only the values that are texts.
void LogEventSimple(std::string_view name, const Parameters& parameters = {});
/// To both services.
void LogEventDetailed(std::string_view name, const Parameters& parameters = {});

/// The bracket that a count or a number of seconds is reported as: "0", "1-3", "4-6", "7-10", "11-14", then by fives.
std::string RangeLabel(float value);

/// Answers the consent that the service may ask for before it takes events.
void TryGiveConsent();

}  // namespace Tessal::Analytics
