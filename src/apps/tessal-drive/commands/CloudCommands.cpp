/*
 * Gives scripts commands that disturb the game's network and edit its remote configuration. The
 * offline and storage commands record the new condition in the session's state and then have
 * UpdateNetwork apply it. The lag is set straight on the fault transport and is not kept in that
 * state.
 */
#include <nlohmann/json.hpp>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Files.h"
#include "base/Json.h"
#include "cloud/transport/FaultyTransport.h"

namespace Tessal::Drive {
namespace {

template <bool Offline>
void SetOffline(Session& session, const Arguments&) {
    session.state.offline = Offline;
    session.UpdateNetwork();
}

void SetStorage(Session& session, const Arguments& args) {
    // Choice gives the word's index in the list, so "down" is 0 and sets the flag, while "up" is 1
    // and clears it.
    session.state.storageDown = args.Choice(0, {"down", "up"}) == 0;
    session.UpdateNetwork();
}

void Lag(Session& session, const Arguments& args) {
    // Rounded, not cut, to whole milliseconds: 0.25 becomes 250, and 0.0004 becomes 0.
    session.fault->delay = std::chrono::milliseconds(std::lround(args.Number(0) * 1000));
}

void Config(Session& session, const Arguments& args) {
    if (!session.state.serverUrl.empty()) Fail("A server's configuration is its own");
    Json config = ParseJson(Files::Read(session.ConfigFile()));
    // Without this check, the subscript below would add an unknown key with a null value.
    if (!config.contains(args[0])) Fail("The configuration has no key \"{}\"", args[0]);
    Json& value = config[args[0]];
    // A value that is a string now takes the argument as it stands, without quotes. Any other is
    // replaced by what the argument parses to, so 5 stays a number.
    value = value.is_string() ? Json(args[1]) : ParseJson(args[1]);
    Files::Write(session.ConfigFile(), DumpJson(config));
}

const Command commands[] = {
    {"offline", "Cuts the network", SetOffline<true>},
    {"online", "Mends it", SetOffline<false>},
    {"storage down|up", "Makes object storage fail, or work again", SetStorage},
    {"lag SECONDS", "Delays every request, until the network is next changed", Lag},
    {"config KEY VALUE", "Changes the remote configuration, for this script only", Config},
};

}  // namespace
}  // namespace Tessal::Drive
