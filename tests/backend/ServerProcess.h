/*
 * Starts a server program as a child process, follows it through its log file and ends it. The
 * constructor spawns it, AwaitOrigin polls the log until the address appears, and End signals and
 * reaps it. They share the process id, where 0 means that there is nothing to signal or wait for.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/Files.h"
#include "base/Strings.h"

namespace Tessal {

/// The real `tessal-server`, with its output in a file.
class ServerProcess {
public:
    ServerProcess(const std::string& dataFolder, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {TESSAL_SERVER_PROGRAM, "--data", dataFolder});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        // The file must exist before the spawn, since the open action below has no O_CREAT.
        Files::Write(logFile, "");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY, 0);
        // A failed spawn leaves 0, which End must not pass to kill: there it would signal the
        // test's own process group.
        if (posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ) != 0) id = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ServerProcess() { End(SIGKILL); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string Output() const { return Files::Read(logFile); }

    std::string AwaitOrigin() const {
        using namespace std::chrono_literals;
        // 2000 tries with 10 ms between them give up after about 20 seconds.
        for (int tries = 0; tries < 2000; ++tries, std::this_thread::sleep_for(10ms)) {
            // The newline is required so that a half-written line does not yield a cut-off
            // address.
            const auto found = Strings::Pattern(R"((?<=Serving at )\S+(?=\n))").FindAll(Output());
            if (!found.empty()) return found[0];
        }
        throw std::runtime_error("The server did not start: " + Output());
    }

    /// Signal 0 only waits. Gives the exit code, or -1 for a process that did not end by itself.
    int End(int signal) {
        // With -1, WIFEXITED is false, so End gives -1 when it waited for nothing.
        int status = -1;
        // The id is cleared as it is waited for, so the destructor's End does nothing after an
        // explicit one.
        if (id != 0 && kill(id, signal) == 0) waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    Files::TemporaryFolder logFolder;
    std::string logFile = logFolder.Path() + "/log";
    pid_t id = 0;
};

}  // namespace Tessal
