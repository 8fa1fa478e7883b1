#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Tessal {

/// Analytics, attribution, activation and crash reports. Each goes to a rotating file of JSON lines in one folder;
/// nothing leaves the device, and nothing here fails its caller. Main thread only.
class Telemetry {
public:
    explicit Telemetry(std::string folder);
    ~Telemetry();

    /// The engine's analytics service, which keeps the types of the values in the map `parameters`.
    void SendEngineEvent(std::string_view name, const Json& parameters);

    /// The app analytics service, whose parameters are texts.
    void SendAppEvent(std::string_view name, const std::map<std::string, std::string>& parameters = {});

    /// The data-processing consents to be answered before events are sent. Files on the device need none.
    std::vector<std::string> RequiredConsents() const { return {}; }

    /// Records the answer among the engine's events.
    void ProvideConsent(std::string_view identifier, bool given);

    /// Records an app start for the attribution tracker.
    void StartAttribution(std::string_view appId);

    void ReportActivation();

    /// A value that later crash reports carry.
    void SetCrashKey(const std::string& key, std::string value);
    void ReportException(const std::exception& exception);

private:
    struct Sinks;

    /// Written through at once, so there is nothing to flush.
    void Append(const std::string& fileName, const Json& fields);

    std::unique_ptr<Sinks> files;
    std::map<std::string, std::string> crashKeys;
};

}  // namespace Tessal
