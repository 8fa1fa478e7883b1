/*
 * Opens a story event directly, without playing up to it. It makes sure that an adventure has an
 * active run, finds or makes an event box, and lets the template's name decide which of the box's
 * openers is called.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "game/adventure/events/EventBox.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteData.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"

namespace Tessal::Drive {
namespace {

/// The scene's event box, or one of our own over the scene.
Ref<EventBox> Box() {
    if (const Ref<EventBox> box = Scenes::FindComponent<EventBox>()) return box;
    return Instantiate<EventBox>(App::OverlayParent());
}

void OpenEvent(Session& session, const Arguments& args) {
    session.Start();
    const auto adventure = App::CurCardAdventure();
    if (!adventure) Fail("There is no adventure: give the account a story first");
    // A run under way is kept, with its health. Otherwise a new one starts at the hero's full
    // health. The code below reaches the run through curAdventure, so it relies on StartAdventure
    // to make the new one current.
    if (!adventure->curAdventure || !adventure->curAdventure->IsActive()) {
        const auto run = std::make_shared<AdventureState>();
        run->Initialize(0, 0, adventure->hero->MaxHealth());
        run->StartAdventure();
    }
    if (args.Has(1)) adventure->curAdventure->SetHealth(args.Integer(1));

    const Ref<EventBox> box = Box();
    // Lets a box that was only just made go through its first frames before it is opened.
    session.RunFrames();
    const std::string& name = args[0];
    const LootDropList loot = Definitions::Get<RouteData>("emerald-acres").LootTable();
    // The box itself names its rest and treasure templates. Whatever matches neither is taken for
    // a region event's name.
    if (name == *box->restTemplate) {
        box->OpenRest(loot);
    } else if (name == *box->treasureTemplate) {
        box->OpenTreasure(loot);
    } else {
        box->OpenRegionEvent(name, &Definitions::Get<RouteData>("emerald-acres"));
    }
}

const Command commands[] = {
    {"event TEMPLATE [HEALTH]", "Opens a story event in a run of the first route, at that health", OpenEvent},
};

}  // namespace
}  // namespace Tessal::Drive
