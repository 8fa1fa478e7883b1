#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string_view>

#include "backend/functions/Leaderboards.h"

namespace Tessal {

class HostedConfig;
class Storage;

/// Finds a cloud function by name and runs it in one transaction for the authenticated caller. Safe on any thread.
class FunctionService {
public:
    /// `seed` decides the training loot.
    FunctionService(Storage& storage, HostedConfig& config, std::uint64_t seed);

    Json Call(std::string_view name, std::string_view token, const Json& arguments, DateTime now);

private:
    enum class Access { Reads, Writes };

    struct Function {
        Access access;
        std::function<Json(const FunctionCall&)> run;
    };

    bool OneInThree();

    Storage& storage;
    HostedConfig& config;
    Leaderboards leaderboards;
    std::mutex randomMutex;
    std::mt19937_64 random;
    std::map<std::string_view, Function> functions;
};

}  // namespace Tessal
