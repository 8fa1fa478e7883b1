/*
 * Gives a script a tessal-server of its own and lets it act as several devices that share it.
 * Server spawns the process, waits until the log names its address, and keeps the process id and
 * address in the session's RunState. Device and ExpectMail check that state, so "server" goes
 * first in a script that uses them.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Files.h"
#include "base/Strings.h"

namespace Tessal::Drive {
namespace {

namespace fs = std::filesystem;

/// Runs the tessal-server built beside this program, on loopback, with its log in a file. It dies with the script.
int SpawnServer(const std::string& folder, const std::string& hostedFolder, const std::string& log) {
    // /proc/self/exe links to the running program, so the server is found whatever the working
    // directory is.
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "tessal-server";
    if (!fs::exists(program)) Fail("There is no {}: build tessal-server", program);
    // Port 0 lets the system pick a free port, so the real one is known only from the log.
    std::vector<std::string> arguments = {program,      "--data",      folder,
                                          "--listen",   "127.0.0.1:0", "--hosted",
                                          hostedFolder, "--content",   Files::InProject("build/content")};
    // execv wants a null-ended array of mutable pointers. These point into `arguments`, which must
    // stay unchanged until then.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) Fail("Could not start {}", program);
    if (child == 0) {
        // The kernel sends this signal when the parent dies, but only for a death after this call.
        // The next line catches an earlier one: the parent's id has then changed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(EXIT_FAILURE);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDERR_FILENO);
        dup2(output, STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    return child;
}

std::string AwaitOrigin(const std::string& log) {
    using namespace std::chrono_literals;
    // 1000 tries 10 ms apart: about ten seconds, plus the time to read the log.
    for (int tries = 0; tries < 1000; ++tries, std::this_thread::sleep_for(10ms)) {
        const std::string output = fs::exists(log) ? Files::Read(log) : "";
        // The address counts only once its newline is written, so a half-written port is not
        // taken.
        const auto found = Strings::Pattern(R"((?<=Serving at )\S+(?=\n))").FindAll(output);
        if (!found.empty()) return found[0];
    }
    Fail("The server did not start: {}", fs::exists(log) ? Files::Read(log) : "no output");
}

void Server(Session& session, const Arguments&) {
    session.RequireNotStarted();
    RunState& state = session.state;
    if (!state.serverUrl.empty()) Fail("The game already uses a server");
    const std::string folder = state.temporaryFolder + "/server";
    const std::string log = folder + ".log";
    fs::create_directories(folder);
    // The process id is stored before the wait, so the state holds it even if AwaitOrigin fails.
    state.serverProcess = SpawnServer(folder, state.temporaryFolder, log);
    state.serverUrl = AwaitOrigin(log);
    // The environment outlives a restart, as the server does.
    setenv("TESSAL_STORAGE_KEY", Strings::Trim(Files::Read(folder + "/storage-key")).c_str(), 1);
}

void Device(Session& session, const Arguments& args) {
    RunState& state = session.state;
    if (state.serverUrl.empty()) Fail("Devices share nothing but a server: start one with \"server\" first");
    // Each name has its own folder, so naming a device again returns to its earlier data.
    state.dataFolder = state.temporaryFolder + "/devices/" + args[0];
    session.Restart();
}

/// The server writes its mail to files, since it has no mail server to send it to.
void ExpectMail(Session& session, const Arguments& args) {
    if (session.state.serverProcess == 0)
        Fail("Only a server started by \"server\" keeps its mail where it can be read");
    const fs::path outbox = session.state.temporaryFolder + "/server/outbox";
    const auto sent = [&] {
        // Iterating over a missing folder would throw; no outbox yet just means no mail yet.
        if (!fs::exists(outbox)) return false;
        for (const auto& entry : fs::directory_iterator(outbox)) {
            if (Strings::Contains(Files::Read(entry.path()), args[0])) return true;
        }
        return false;
    };
    // Used for both waits: with 5, up to 5 seconds in RunUntil, then up to 5 real ones.
    const double seconds = args.Number(1, 5);
    if (session.RunUntil(sent, seconds)) return;
    // The server sends its mail on a thread of its own and on the real clock, which the game's runs far ahead of.
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
        if (sent()) return;
    }
    Fail("The server sent no mail with \"{}\"", args[0]);
}

const Command commands[] = {
    {"server", "Before the game starts: starts a tessal-server on loopback, in place of the embedded backend", Server},
    {"expect-mail TEXT [SECONDS]", "Waits for a mail from that server with the text in it", ExpectMail},
    {"device NAME", "Quits the game and starts it again on another device, with a data folder of its own", Device},
};

}  // namespace
}  // namespace Tessal::Drive
