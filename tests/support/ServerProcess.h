#pragma once

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Strings.h"

namespace Tessal {

/// The real tessal-server, with its output in a file.
class ServerProcess {
public:
    ServerProcess(const std::string& dataFolder, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {TESSAL_SERVER_PROGRAM, "--data", dataFolder});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        Files::Write(logFile, "");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY, 0);
        if (posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ) != 0) id = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { End(SIGKILL); }

    std::string Output() const { return Files::Read(logFile); }

    /// Waits until the output has `text` in it, and gives what follows it up to the end of its line.
    std::string AwaitOutput(const std::string& text) const {
        using namespace std::chrono_literals;
        for (int tries = 0; tries < 2000; ++tries, std::this_thread::sleep_for(10ms)) {
            const std::string output = Output();
            const std::size_t found = output.find(text);
            if (found == std::string::npos) continue;
            const std::size_t start = found + text.size();
            const std::size_t end = output.find('\n', start);
            if (end != std::string::npos) return output.substr(start, end - start);
        }
        throw std::runtime_error("The server never said \"" + text + "\": " + Output());
    }

    std::string AwaitOrigin() const { return AwaitOutput("Serving at "); }

    /// The port of `AwaitOrigin`.
    int AwaitPort() const {
        const std::string origin = AwaitOrigin();
        return Strings::ParseInt(origin.substr(origin.rfind(':') + 1)).value_or(0);
    }

    pid_t Id() const { return id; }

    /// Sends `signal` without waiting for the process to end.
    void Signal(int signal) const {
        if (id != 0) kill(id, signal);
    }

    /// Signal 0 only waits. Gives the exit code, or -1 for a process that did not end by itself.
    int End(int signal) {
        int status = -1;
        if (id != 0 && kill(id, signal) == 0) waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    Files::TemporaryFolder logFolder;
    std::string logFile = logFolder.Path() + "/log";
    pid_t id = 0;
};

}  // namespace Tessal
