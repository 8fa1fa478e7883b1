#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Lists.h"
#include "game/adventure/world/HubData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/adventure/CardAdventureGameData.h"

namespace Tessal::Drive {
namespace {

/// As a hub's point on the region map, or a conversation that travels, would.
void TravelToHub(Session& session, const Arguments& args) {
    session.Start();
    const HubData* hub = Definitions::Find<HubData>(args[0]);
    if (!hub) Fail("There is no hub {}", args[0]);
    CampEvents::FireOpenHub(hub);
}

const Command commands[] = {
    {"hub NAME", "Travels to a hub of the camp scene, by its definition's name", TravelToHub},
};

}  // namespace
}  // namespace Tessal::Drive
