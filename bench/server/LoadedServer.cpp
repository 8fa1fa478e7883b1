/*
 * Forks and executes the server program with its standard error sent to a file, then polls that
 * file for the line that gives the address. It asks for port 0, so the system picks a free port
 * and the log is where the real one is learnt. Sample() reads /proc for the child and keeps the
 * largest figures seen, and the destructor ends the child and reaps it.
 */
#include "server/LoadedServer.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Strings.h"

namespace Tessal::Bench {
namespace {

/// The number after `field` in /proc/<id>/status, or 0.
long StatusField(pid_t id, std::string_view field) {
    const std::string status = Files::Read("/proc/" + std::to_string(id) + "/status");
    const std::size_t start = status.find(std::string(field) + ":");
    if (start == std::string::npos) return 0;
    // strtol skips the blanks after the colon and stops at the unit, so "VmHWM:  2048 kB" gives
    // 2048.
    return std::strtol(status.c_str() + start + field.size() + 1, nullptr, 10);
}

}  // namespace

LoadedServer::LoadedServer(const std::string& dataFolder, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{TESSAL_SERVER_PROGRAM, "--data", dataFolder, "--listen", "127.0.0.1:0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into `words`, which must not change again before execv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Must come before the fork, since the child opens the file without O_CREAT.
    Files::Write(logFile, "");
    id = fork();
    if (id == 0) {
        // A bench that is stopped takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int log = open(logFile.c_str(), O_WRONLY);
        dup2(log, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (id < 0) throw std::runtime_error(std::string("Could not start ") + TESSAL_SERVER_PROGRAM);

    using namespace std::chrono_literals;
    for (int tries = 0; tries < 3000; ++tries, std::this_thread::sleep_for(10ms)) {
        // The newline is required so that a half-written line does not match: port 40123 could
        // otherwise be read as 401.
        const auto found = Strings::Pattern(R"((?<=Serving at http://)[0-9.]+:[0-9]+(?=\n))").FindAll(Output());
        if (!found.empty()) {
            const std::size_t colon = found[0].rfind(':');
            host = found[0].substr(0, colon);
            port = std::stoi(found[0].substr(colon + 1));
            return;
        }
        // An ended child cuts the wait of about 30 seconds (3000 tries, 10 ms apart) short.
        if (waitpid(id, nullptr, WNOHANG) == id) break;
    }
    throw std::runtime_error("The server did not start: " + Output());
}

LoadedServer::~LoadedServer() {
    if (id != 0 && kill(id, SIGTERM) == 0) waitpid(id, nullptr, 0);
}

void LoadedServer::Sample() {
    // VmHWM is the kernel's own peak, but Threads is the count at this moment, so a short burst
    // between two samples is missed.
    peakKilobytes = std::max(peakKilobytes, StatusField(id, "VmHWM"));
    mostThreads = std::max(mostThreads, static_cast<int>(StatusField(id, "Threads")));
}

double LoadedServer::PeakMegabytes() const {
    return static_cast<double>(peakKilobytes) / 1024;
}

std::string LoadedServer::Output() const {
    return Files::Read(logFile);
}

}  // namespace Tessal::Bench
