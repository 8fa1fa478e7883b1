/*
 * Gives the current map node's content to whatever plays it. A battle receives the route, its
 * enemies and whether this is the final battle, while event and rest nodes open in the shared
 * event box. Once the run has ended, event and rest nodes do nothing.
 */
#include "game/adventure/events/EventBox.h"
#include "game/adventure/events/EventListData.h"
#include "game/adventure/map/MapController.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/camp/quests/QuestData.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

void MapController::InitializeBattle(const Ref<Encounter>& encounter, const std::vector<const EnemyData*>& enemies) {
    // Only the battle's template comes here.
    auto* battle = static_cast<BattleEncounter*>(encounter.Get());
    battle->InitializeMapNodeBattle(BattleEncounter::BattleType::Map, route, enemies, OnFinalBattleNode(), -1);
}

void MapController::ProcessEventNode() {
    if (adventureEnded) return;
    AudioEvents::FirePlaySfx(sfxEvent, 0);
    // The final node of a quest's run holds the quest's own event.
    const RouteGoalData* goal = route->CurGoal();
    // Any earlier node, and a final node without a quest goal, takes its event from the route's
    // own list.
    const std::string event =
        OnFinalNode() && goal && goal->quest ? goal->quest->requirements.eventTemplate : route->eventList->GetEvent();
    eventBox.GetComponent<EventBox>()->OpenRegionEvent(event, route);
}

void MapController::ProcessRestNode() {
    if (adventureEnded) return;
    AudioEvents::FirePlaySfx(sfxRest, 0);
    eventBox.GetComponent<EventBox>()->OpenRest(route->LootTable());
}

}  // namespace Tessal
