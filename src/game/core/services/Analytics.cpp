/*
 * Sends named events with parameters to telemetry, as plain texts or with typed values, and sends
 * none from debug builds or before the cloud service exists. A detailed event goes out both ways.
 */
#include "game/core/services/Analytics.h"

#include <map>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"

namespace Tessal::Analytics {
namespace {

bool IsSending() {
    return App::cloud && !App::IsDebugBuild();
}

}  // namespace

void LogEventSimple(std::string_view name, const Parameters& parameters) {
    if (!IsSending()) return;
    std::map<std::string, std::string> texts;
    for (const Parameter& parameter : parameters) {
        const auto* text = std::get_if<std::string>(&parameter.value);
        // A value that is not a string keeps its name but is sent as empty text. Of two parameters
        // with the same name the later one wins.
        texts[parameter.name] = text ? *text : "";
    }
    App::cloud->telemetry.SendAppEvent(name, texts);
}

void LogEventDetailed(std::string_view name, const Parameters& parameters) {
    if (!IsSending()) return;
    Log::Guarded([&] {
        Json values = Json::object();
        std::vector<std::string> summary;
        for (const Parameter& parameter : parameters) {
            const auto add = [&](const auto& value) {
                values[parameter.name] = value;
                summary.push_back(fmt::format("{}:{}", parameter.name, value));
            };
            std::visit(add, parameter.value);
        }
        Log::Info("Detailed event logged: {}, params: {}", name, Strings::Join(summary, " | "));
        App::cloud->telemetry.SendEngineEvent(name, values);
        // Callers need no simple event of their own beside a detailed one, or it would be sent
        // twice.
        LogEventSimple(name, parameters);
    });
}

std::string RangeLabel(float value) {
    if (value == 0) return "0";
    if (value <= 3) return "1-3";
    if (value <= 6) return "4-6";
    if (value <= 10) return "7-10";
    if (value <= 14) return "11-14";
    // Meant for whole numbers. From 15 on the ranges are five wide: 17 / 5 is floored to 3, giving
    // "15-19".
    const int low = FloorToInt(value / 5) * 5;
    return fmt::format("{}-{}", low, low + 4);
}

void TryGiveConsent() {
    // There is no IsSending check here, so App::cloud must already be set.
    Telemetry& telemetry = App::cloud->telemetry;
    const std::vector<std::string> required = telemetry.RequiredConsents();
    // This one is opt-in, and the player is not asked.
    if (!required.empty() && required.front() == "pipl") telemetry.ProvideConsent(required.front(), false);
    Log::Info("Pipl Passed");
}

}  // namespace Tessal::Analytics
