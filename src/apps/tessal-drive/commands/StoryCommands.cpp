#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "base/Definition.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/loot/LootData.h"

namespace Tessal::Drive {
namespace {

/// Starts a cutscene as the game does: by its template's name, or by the name of the animal whose rescue it shows.
void PlayCutscene(Session& session, const Arguments& args) {
    session.Start();
    std::string cutscene = args[0];
    if (const auto* animal = Definitions::Find<CollectableLootData>(args[0])) {
        if (!animal->hasCutscene) Fail("{} has no cutscene", args[0]);
        cutscene = animal->cutsceneTemplate;
    }
    CommonEvents::FireCutsceneStart(cutscene);
    session.RunFrames();
}

const Command commands[] = {
    {"cutscene TEMPLATE|ANIMAL", "Plays a cutscene, or the one of a rescued animal as after its run's banner",
     PlayCutscene},
};

}  // namespace
}  // namespace Tessal::Drive
