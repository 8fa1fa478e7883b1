#include "base/Log.h"
#include "game/adventure/map/MapController.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/encounter/BattleEncounter.h"

namespace Tessal {

void MapController::InitializeBattle(const Ref<Encounter>& encounter, const std::vector<const EnemyData*>& enemies) {
    // Only the battle's template comes here.
    auto* battle = static_cast<BattleEncounter*>(encounter.Get());
    battle->InitializeMapNodeBattle(BattleEncounter::BattleType::Map, route, enemies, OnFinalBattleNode(), -1);
}

void MapController::ProcessEventNode() {
    Log::Warning("Story events cannot open on this map yet");
}

void MapController::ProcessRestNode() {
    Log::Warning("Rests cannot open on this map yet");
}

}  // namespace Tessal
