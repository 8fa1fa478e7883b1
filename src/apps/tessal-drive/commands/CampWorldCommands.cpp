#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Definition.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/camp/collections/CollectionMenu.h"
#include "game/camp/frontier/FrontierMenu.h"
#include "game/camp/invasions/InvasionMenu.h"
#include "game/core/App.h"
#include "game/state/loot/CollectionData.h"

namespace Tessal::Drive {
namespace {

void OpenCollection(Session& session, const Arguments& args) {
    session.Start();
    Instantiate<CollectionMenu>(App::OverlayParent())->Initialize(&Definitions::Get<CollectionData>(args[0]));
    session.RunFrames(2);
}

void OpenInvasion(Session& session, const Arguments& args) {
    session.Start();
    Instantiate<InvasionMenu>(App::OverlayParent())->Initialize(&Definitions::Get<InvasionData>(args[0]));
    session.RunFrames(2);
}

void OpenFrontier(Session& session, const Arguments& args) {
    session.Start();
    Instantiate<FrontierMenu>(App::OverlayParent())->Initialize(&Definitions::Get<FrontierData>(args[0]));
    session.RunFrames(2);
}

const Command commands[] = {
    {"collection NAME", "Opens a collection's menu, by its definition's name", OpenCollection},
    {"invasion NAME", "Opens an invasion's menu, as its point on the map does", OpenInvasion},
    {"frontier NAME", "Opens a frontier's menu, as its point on the map does", OpenFrontier},
};

}  // namespace
}  // namespace Tessal::Drive
