/*
 * Script commands for the camp's menus, its sliding puzzle and its frontier battles. The three
 * open commands create a menu below the overlay parent and fill it from a definition, so no map
 * has to be walked to reach it. The puzzle commands work on the puzzle that is already open, by a
 * real tap or by asking it for its state. WinFrontier goes through the scene change to the battle
 * and back, but replaces the fight itself with the completion event.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Finger.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/Definition.h"
#include "base/Lists.h"
#include "engine/Inspector.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/camp/collections/CollectionMenu.h"
#include "game/camp/frontier/FrontierMenu.h"
#include "game/camp/invasions/InvasionMenu.h"
#include "game/camp/puzzle/SlidingPuzzle.h"
#include "game/camp/standalone/StandaloneBattleManager.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/scenes/SceneName.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/CollectionData.h"

namespace Tessal::Drive {
namespace {

void OpenCollection(Session& session, const Arguments& args) {
    session.Start();
    Instantiate<CollectionMenu>(App::OverlayParent())->Initialize(&Definitions::Get<CollectionData>(args[0]));
    // Two frames run before the next command, so that it does not look at the screen in the very
    // frame that created the menu.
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

void SlideTile(Session& session, const Arguments& args) {
    session.Start();
    const Ref<SlidingPuzzle> puzzle = Scenes::FindComponent<SlidingPuzzle>();
    if (!puzzle) Fail("No sliding puzzle is open");
    const int number = static_cast<int>(args.Number(0));
    for (const Ref<SlidingTile>& tile : puzzle->Tiles()) {
        // Scripts count tiles from 1 and the puzzle from 0: "slide 3" looks for the tile whose
        // index is 2. The index belongs to the tile and not to its present place.
        if (!tile || tile->index + 1 != number) continue;
        session.RunFrames();
        // The list is kept in a local because seen points into it and is read until the tap.
        const auto sightings = Inspector::Look();
        const auto* seen = FindIf(sightings, [&](const auto& each) { return each.object == tile->self; });
        // A tile that is missing from the sightings, covered or not interactable fails the
        // command, so a script never passes over a tap that could not happen.
        if (!seen || !seen->reachable || !seen->interactable) Fail("Tile {} cannot be tapped now", number);
        Finger::TapAt(session, seen->point);
        return;
    }
    Fail("There is no tile {}", number);
}

void ExpectSolved(Session& session, const Arguments& args) {
    session.Start();
    const Ref<SlidingPuzzle> puzzle = Scenes::FindComponent<SlidingPuzzle>();
    if (!puzzle) Fail("No sliding puzzle is open");
    const bool wanted = args.Choice(0, {"unsolved", "solved"}) == 1;
    // The message states the actual condition, the opposite of what was wanted: "solved" asked of
    // an unsolved picture gives "The puzzle is not solved".
    if (puzzle->CorrectAnswer() != wanted) Fail("The puzzle is {}", wanted ? "not solved" : "solved");
}

void WinFrontier(Session& session, const Arguments& args) {
    session.Start();
    const auto& frontier = Definitions::Get<FrontierData>(args[0]);
    // The frontier and its difficulty are recorded before the fade to the battle scene begins. An
    // adventure must be loaded, as it is dereferenced unchecked.
    App::CurCardAdventure()->lastFrontierData = {frontier.id, static_cast<int>(args.Number(1))};
    App::StartFadeToScene(SceneName::StandaloneBattle, true);
    const auto battling = [] {
        // The scene's name alone is not enough: the end-turn text must be in view too, so that the
        // win is not fired while the battle is still being set up.
        return Scenes::ActiveName() == "StandaloneBattle" && Sight::Visible("End Turn").size();
    };
    if (!session.RunUntil(battling, 60)) Fail("The frontier battle did not begin");
    // Fires the same event for a win that other code can subscribe to; the wait below then
    // confirms that the camp is open again.
    AdventureEvents::FireEncounterComplete(true);
    if (!session.RunUntil([] { return Scenes::ActiveName() == "Camp"; }, 30))
        Fail("The battle did not return to the camp");
}

const Command commands[] = {
    {"collection NAME", "Opens a collection's menu, by its definition's name", OpenCollection},
    {"invasion NAME", "Opens an invasion's menu, as its point on the map does", OpenInvasion},
    {"frontier NAME", "Opens a frontier's menu, as its point on the map does", OpenFrontier},
    {"win-frontier NAME DIFFICULTY", "Starts a frontier battle and ends it as won, without playing it", WinFrontier},
    {"slide N", "Taps the sliding puzzle's tile N, counting from 1 in the solved picture", SlideTile},
    {"expect-puzzle solved|unsolved", "Checks the sliding puzzle's picture", ExpectSolved},
};

}  // namespace
}  // namespace Tessal::Drive
