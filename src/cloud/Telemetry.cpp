/*
 * Turns each report into one line of JSON with a time stamp and appends it to the file for its
 * kind. The public methods only choose the file and the fields; Append opens the file at its first
 * use, writes and flushes. A file that fails is given up for the rest of the run, while the others
 * go on.
 */
#include "cloud/Telemetry.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include "base/DateTime.h"
#include "base/Log.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;
// With the current file this makes three per name, so about 3 MiB for each kind of report.
constexpr std::size_t NumOlderFiles = 2;

}  // namespace

// The sinks are the single-threaded kind and take no lock, so Append must stay on one thread.
struct Telemetry::Sinks {
    using Sink = spdlog::sinks::rotating_file_sink_st;

    std::string folder;
    /// A file that has failed is left empty here, so that it is reported once.
    std::map<std::string, std::unique_ptr<Sink>> sinks{};
};

Telemetry::Telemetry(std::string folder) : files(std::make_unique<Sinks>(std::move(folder))) {}

// Defined here because the unique_ptr needs the complete Sinks to destroy it.
Telemetry::~Telemetry() = default;

void Telemetry::SendEngineEvent(std::string_view name, const Json& parameters) {
    Append("engine-analytics.jsonl",
           {{"event", name}, {"parameters", parameters.is_null() ? Json::object() : parameters}});
}

void Telemetry::SendAppEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    Append("app-analytics.jsonl", {{"event", name}, {"parameters", parameters}});
}

void Telemetry::ProvideConsent(std::string_view identifier, bool given) {
    SendEngineEvent("consent", {{"identifier", identifier}, {"given", given}});
}

void Telemetry::StartAttribution(std::string_view appId) {
    Append("attribution.jsonl", {{"event", "appStart"}, {"appId", appId}});
}

void Telemetry::ReportActivation() {
    Append("activation.jsonl", {{"event", "appActivated"}});
}

void Telemetry::SetCrashKey(const std::string& key, std::string value) {
    crashKeys[key] = std::move(value);
}

void Telemetry::ReportException(const std::exception& exception) {
    Append("crashes.jsonl", {{"message", exception.what()}, {"keys", crashKeys}});
}

void Telemetry::Append(const std::string& fileName, const Json& fields) {
    Json record{{"time", DateTime::UtcNow().ToUnixMilliseconds()}};
    // The fields are laid over the time, so one named "time" would replace it.
    record.update(fields);
    const std::string line = DumpJson(record);

    // An entry that exists but is empty marks a file that failed earlier: it is neither opened
    // again nor written.
    const auto [entry, isFirstUse] = files->sinks.try_emplace(fileName);
    std::unique_ptr<Sinks::Sink>& sink = entry->second;
    try {
        if (isFirstUse) {
            sink = std::make_unique<Sinks::Sink>(files->folder + "/" + fileName, MaxFileBytes, NumOlderFiles);
            // The line is already complete JSON, so spdlog must add no time or level of its own.
            sink->set_pattern("%v");
        }
        if (sink) {
            sink->log({"", spdlog::level::info, line});
            sink->flush();
        }
    } catch (const spdlog::spdlog_ex& error) {
        sink.reset();
        Log::Warning("{} is not written for the rest of this run: {}", fileName, error.what());
    }
}

}  // namespace Tessal
