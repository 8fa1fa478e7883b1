#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The program's log. Any thread may write to it.
namespace Tessal::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
bool IsOn(Level level);

/// Drops messages below `level`. It is Info at first.
void SetLevel(Level level);
/// Keeps messages below `level` off the console, though not out of the file.
void SetConsoleLevel(Level level);
/// Writes to a rotating file as well.
void OpenFile(const std::string& path);
/// Also hands every warning and error to `watcher`, on the thread that logs it. An empty one ends that.
void Watch(std::function<void(Level, std::string_view)> watcher);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsOn(Level::Debug)) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsOn(Level::Info)) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An exception's message.
std::string Describe(const std::exception_ptr& error);

/// Runs `action`, and logs what it throws in place of passing it on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Write(Level::Error, Describe(std::current_exception()));
    }
}

}  // namespace Tessal::Log
