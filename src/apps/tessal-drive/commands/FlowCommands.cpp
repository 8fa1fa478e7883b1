/*
 * Steers the script itself: it passes time, prints, plays other scripts and runs commands on a
 * condition or repeatedly. The commands that wrap another drop their own first argument and hand
 * the rest to Command::Run, so they can be nested, as in "repeat 3 if Close tap Close".
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/Strings.h"

namespace Tessal::Drive {
namespace {

// Keeps a `while` whose target never leaves from running forever.
constexpr int MostRounds = 500;

bool Shows(Session& session, const std::string& target) {
    session.Start();
    return !Sight::Visible(target).empty();
}

void Wait(Session& session, const Arguments& args) {
    session.RunSeconds(args.Number(0));
}

void Include(Session& session, const Arguments& args) {
    session.state.script.Include(args[0], args.From(1));
}

void Echo(Session&, const Arguments& args) {
    fmt::print("{}\n", Strings::Join(args, " "));
}

void Repeat(Session& session, const Arguments& args) {
    if (args[1] == "restart") Fail("A restart cannot be repeated");
    // A count of zero or less runs nothing and is no failure.
    for (int round = args.Integer(0); round > 0; --round) Command::Run(session, args.From(1));
}

void If(Session& session, const Arguments& args) {
    if (Shows(session, args[0])) Command::Run(session, args.From(1));
}

void While(Session& session, const Arguments& args) {
    if (args[1] == "restart" || args[1] == "include") Fail("`while` cannot take `{}`", args[1]);
    for (int round = 0; Shows(session, args[0]); ++round) {
        // Reached only while the target is still in view, so a target that leaves with the 500th
        // run passes, and one still there afterwards fails without a 501st.
        if (round == MostRounds) Fail("After {} rounds, \"{}\" is still to be seen", round, args[0]);
        Command::Run(session, args.From(1));
    }
}

const Command commands[] = {
    {"wait SECONDS", "Runs the game for that long", Wait},
    {"include FILE [PARAMETER...]", "Plays another script, in which $1, $2… stand for the parameters", Include},
    {"echo TEXT...", "Prints it", Echo},
    {"repeat N COMMAND...", "Does it N times", Repeat},
    {"if TARGET COMMAND...", "Does it if the target is in view", If},
    {"while TARGET COMMAND...", "Does it for as long as the target is in view", While},
};

}  // namespace
}  // namespace Tessal::Drive
