/*
 * Sets up the simulated device and changes it while the game runs. Settings that the start reads
 * go into the session's state through BeforeStart, which first checks that the game is not running
 * yet. Commands that need a running game call Start themselves and run frames where the game must
 * react. The clock commands act on the WallClock directly and do not start the game.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"

namespace Tessal::Drive {
namespace {

RunState& BeforeStart(Session& session) {
    session.RequireNotStarted();
    return session.state;
}

void Seed(Session& session, const Arguments& args) {
    BeforeStart(session).seed = args.Integer(0);
}

void Reseed(Session& session, const Arguments& args) {
    // Starting comes first, so that whatever the start draws does not use up numbers from the new
    // seed.
    session.Start();
    Random::Seed(static_cast<std::uint64_t>(args.Integer(0)));
}

void Size(Session& session, const Arguments& args) {
    ParseSize(args[0], BeforeStart(session));
}

void Dev(Session& session, const Arguments&) {
    BeforeStart(session).development = true;
}

void Bare(Session& session, const Arguments&) {
    BeforeStart(session).bare = true;
}

void Now(Session&, const Arguments& args) {
    WallClock::Set(ParseTime(args[0]));
}

void Zone(Session& session, const Arguments& args) {
    WallClock::SetZone(args[0]);
    session.state.zone = args[0];
}

void Advance(Session&, const Arguments& args) {
    constexpr double UnitSeconds[] = {1, 60, 3600, 86400};
    // Adds the plural ending when it is missing, so "1 hour" and "1 hours" both match the list
    // below.
    const Arguments unit{args[1].ends_with('s') ? args[1] : args[1] + "s"};
    // The names must stand in the order of UnitSeconds, since the index of one picks the other: "2
    // hours" gives index 2, so 2 * 3600 = 7200 seconds.
    const double seconds = args.Number(0) * UnitSeconds[unit.Choice(0, {"seconds", "minutes", "hours", "days"})];
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
}

void Background(Session& session, const Arguments&) {
    // Paused before the frames run, so that they already play out in the background.
    session.Start().SetPaused(true);
    session.RunFrames();
}

void Foreground(Session& session, const Arguments&) {
    session.Start().SetPaused(false);
    session.RunFrames();
}

void Restart(Session& session, const Arguments&) {
    session.Restart();
}

void OpenLink(Session& session, const Arguments& args) {
    // A running game hears of the link through the event. Before the start there is nothing to
    // raise it to, so it waits in the state.
    if (session.HasStarted()) {
        Device::OnDeepLink.Raise(args[0]);
    } else {
        session.state.link = args[0];
    }
}

const Command commands[] = {
    {"seed N", "As --seed, before the game starts", Seed},
    {"reseed N", "Draws chance afresh from N, so that what follows does not hang on what came before", Reseed},
    {"size WxH", "As --size, before the game starts", Size},
    {"dev", "As --dev, before the game starts", Dev},
    {"bare", "Starts the engine with an empty screen in place of the game", Bare},
    {"now TIME", "Sets the wall clock", Now},
    {"zone NAME", "Sets the device's time zone, which is UTC at first", Zone},
    {"advance N UNIT", "Moves the wall clock by seconds, minutes, hours or days", Advance},
    {"background", "Sends the game to the background", Background},
    {"foreground", "Brings it back", Foreground},
    {"restart", "Quits the game; the next command that needs it starts it anew", Restart},
    {"link URL", "Opens a deep link, or has the game started by it", OpenLink},
};

}  // namespace
}  // namespace Tessal::Drive
