/*
 * Fetches the configuration and replaces the active values only once the whole reply has been
 * converted.
 */
#include "cloud/ConfigService.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "cloud/sync/CloudConnection.h"

namespace Tessal {

ConfigService::ConfigService(std::shared_ptr<CloudConnection> connection) : connection(std::move(connection)) {}

Task<> ConfigService::FetchAndActivate() {
    // Shares ownership of the map, so the assignment after the wait is valid even if this service
    // is gone.
    const auto target = active;
    const Json reply = co_await connection->Call({.path = std::string(Endpoint::Config)});
    *target = reply.at("values").get<Values>();
}

std::string ConfigService::GetString(std::string_view key) const {
    const auto found = active->find(key);
    return found != active->end() ? found->second : "";
}

}  // namespace Tessal
