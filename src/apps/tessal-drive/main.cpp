/*
 * Plays a script of commands against the game and turns the outcome into an exit code. The options
 * become a `RunState`, from which one session is built; then either the script runs line by line,
 * or a single template is drawn to a file. An exception during play ends the run with a report of
 * the script line, the screen and, if asked for, a picture. A crash by signal prints a text that
 * was prepared before the command ran.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/Files.h"
#include "base/Log.h"

namespace Tessal::Drive {
namespace {

// The text members need parsing or a choice, which `InitialState` makes; options that need neither
// are bound straight to `state`.
struct Options {
    RunState state;
    std::string script;
    std::string now = "2026-03-10T10:00";
    std::string size = "540x960";
    std::vector<std::string> show;
    std::string resume;
};

// The parser keeps references to the members of `options`, so that object must stay in place until
// parsing is done. Defaults shown in the help are captured here, from the values that the members
// hold at this moment.
void DescribeOptions(CLI::App& app, Options& options) {
    RunState& state = options.state;
    auto* script = app.add_option("script", options.script, "What to play; without it, standard input is read");
    script->type_name("FILE");
    app.add_option("--data", state.dataFolder, "The data folder, in place of a temporary one")->type_name("DIR");
    app.add_option("--seed", state.seed, "Decides all chance")->type_name("N")->capture_default_str();
    app.add_option("--now", options.now, "Where the wall clock starts")->type_name("TIME")->capture_default_str();
    app.add_option("--size", options.size, "The screen in pixels")->type_name("WxH")->capture_default_str();
    app.add_flag("--dev", state.development, "Play a development build");
    app.add_option("--server", state.serverUrl, "A tessal-server, in place of the embedded backend")->type_name("URL");
    // Either empty or exactly two words: the template, then the file. `Run` tells the two modes
    // apart by whether it is empty.
    app.add_option("--show", options.show, "Only draw one template")
        ->type_name("TEMPLATE FILE.png")
        ->expected(2)
        ->excludes(script);
    app.add_option("--failure-shot", state.failureShot, "Where a failure leaves a picture")->type_name("FILE.png");
    app.add_flag("--window", state.window, "Open a window, and play on by hand from where the script ends");
    app.add_flag("--verbose", state.verbose, "Print each line, and the game's whole log");
    // An empty group keeps the option out of the help.
    app.add_option("--resume", options.resume)->group("");
    app.footer("Commands:\n" + Command::Help());
}

RunState InitialState(const Options& options) {
    RunState state = options.state;
    // A resumed state comes from its file, so `--now`, `--size` and the script argument have no
    // effect beside it.
    if (!options.resume.empty()) {
        ReadJsonText(Files::Read(options.resume), state, options.resume);
        return state;
    }
    // The time in `--now` names no offset, so the zone is set before it is parsed.
    WallClock::SetZone(state.zone);
    state.unixMilliseconds = ParseTime(options.now).ToUnixMilliseconds();
    ParseSize(options.size, state);
    if (options.script.empty()) {
        state.script.UseStandardInput();
    } else {
        state.script.Include(options.script);
    }
    return state;
}

/// Made ahead, since a signal handler can do no more than write it.
std::string crashReport;

void ReportCrashes() {
    for (const int signal : {SIGSEGV, SIGABRT, SIGILL, SIGFPE}) {
        struct sigaction present{};
        // With no new action given, this just reads the present one.
        sigaction(signal, nullptr, &present);
        // A sanitizer's handler says more than this one.
        if (present.sa_handler != SIG_DFL) continue;
        std::signal(signal, [](int raised) {
            [[maybe_unused]] const auto written = write(STDERR_FILENO, crashReport.data(), crashReport.size());
            // With the default action back in place, raising the signal again ends the process by
            // that same signal, so whoever started it sees a crash and not an ordinary exit.
            std::signal(raised, SIG_DFL);
            std::raise(raised);
        });
    }
}

void ReportFailure(Session& session, std::string_view reason) {
    const ScriptLine& line = session.state.script.Current();
    // No line is current when a template is drawn without a script.
    if (line.number > 0) fmt::print(stderr, "{}\n", line.Describe());
    for (const std::string& outer : line.includedBy) fmt::print(stderr, "  from {}\n", outer);
    fmt::print(stderr, "FAILED: {}\n", reason);
    // Before the start there is no screen to describe or to picture.
    if (!session.HasStarted()) return;
    fmt::print(stderr, "{}", Sight::Describe());
    if (!session.state.failureShot.empty()) session.SaveScreenshot(session.state.failureShot);
}

void Play(Session& session) {
    ScriptSource& script = session.state.script;
    while (script.Advance()) {
        // Set before the command runs, so that a crash within it names this line.
        crashReport = script.Current().Describe() + "\nCRASHED\n";
        if (session.state.verbose) fmt::print("{}\n", script.Current().Describe());
        Command::Run(session, Arguments::Parse(script.Current().text));
        // Checked after each command, so that a logged error is blamed on the line that caused it.
        session.errors.Check();
    }
}

void Show(Session& session, const std::string& name, const std::string& file) {
    // The same commands that a script would use. The first spells out its type because the list's
    // element type is deduced from it; bare braces alone would not compile.
    for (const Arguments& words : {Arguments{"bare"}, {"show", name}, {"shot", file}}) Command::Run(session, words);
}

bool Run(const Options& options) {
    // Stands outside the `try`: a bad time or an unreadable file leaves no session to describe, so
    // `main` prints the message alone.
    Session session(InitialState(options));
    Log::SetConsoleLevel(session.state.verbose ? Log::Level::Debug : Log::Level::Warning);
    try {
        options.show.empty() ? Play(session) : Show(session, options.show[0], options.show[1]);
        if (session.state.window) session.HandOver();
        session.Stop();
        // Looked at after the stop, since an awaited error may be logged as late as that.
        for (const std::string& piece : session.state.errors.awaited) Fail("No error with \"{}\" was logged", piece);
        return true;
    } catch (const std::exception& error) {
        ReportFailure(session, error.what());
        return false;
    }
}

}  // namespace
}  // namespace Tessal::Drive

int main(int argc, char** argv) try {
    using namespace Tessal::Drive;
    CLI::App app("Plays Tessal Saga from a script, without a display and on a simulated clock.", "tessal-drive");
    Options options;
    DescribeOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    // Into a pipe or a file, output would otherwise be held back in blocks, fall out of order with
    // the error stream, and be lost in a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ReportCrashes();
    return Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
