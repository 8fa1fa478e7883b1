/*
 * Sends log lines to the console, to a rotating file once one is opened, and warnings and errors
 * to a watcher if one is set. These share one state, made on first use. Write drops a message
 * below the level before it takes the lock, then logs and calls the watcher while holding it.
 */
#include "base/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Tessal::Log {
namespace {

constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t KeptFiles = 3;
constexpr const char* LinePattern = "%Y-%m-%d %T.%e %^%-7l%$ %v";

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match that enum: Warning is 2 and gives
    // warn.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

struct State {
    State() {
        // Lets debug lines through, as spdlog starts at info and would drop them after IsOn had
        // accepted them.
        logger.set_level(spdlog::level::debug);
        logger.set_pattern(LinePattern);
        logger.flush_on(spdlog::level::warn);
    }

    std::atomic<Level> level = Level::Info;
    // Guards the sinks, whose _st kinds do no locking of their own, and the watcher. It is
    // recursive so that a watcher may log from its own call without a deadlock.
    std::recursive_mutex mutex;
    spdlog::logger logger{"tessal", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> watcher;
};

/// Never destroyed, since destructors of other statics may still log.
State& TheLog() {
    static auto* state = new State;
    return *state;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (!IsOn(level)) return;
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.logger.log(ToSpdlog(level), message);
    if (level >= Level::Warning && log.watcher) log.watcher(level, message);
}

bool IsOn(Level level) {
    return level >= TheLog().level;
}

void SetLevel(Level level) {
    TheLog().level = level;
}

void SetConsoleLevel(Level level) {
    TheLog().logger.sinks().front()->set_level(ToSpdlog(level));
}

void OpenFile(const std::string& path) {
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, KeptFiles);
    file->set_pattern(LinePattern);
    const std::scoped_lock lock(TheLog().mutex);
    // Keeps the console, which is the first sink, and drops a file opened earlier.
    TheLog().logger.sinks().resize(1);
    TheLog().logger.sinks().push_back(std::move(file));
}

void Watch(std::function<void(Level, std::string_view)> watcher) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().watcher = std::move(watcher);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Tessal::Log
