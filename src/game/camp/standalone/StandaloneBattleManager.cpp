/*
 * Runs one battle from scene start to the fade back to camp. OnStart picks the battle type and
 * initializes it, TryStartBattle holds until the curriculum has loaded, and StartBattle hands the
 * type's enemies, node, level and loot to a new encounter. The end comes by event, as a finished
 * battle or a quit, and both lead to ReturnToCamp.
 */
#include "game/camp/standalone/StandaloneBattleManager.h"

#include "game/battle/encounter/BattleEncounter.h"
#include "game/camp/standalone/StandaloneBattleType.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/scenes/SceneName.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {
namespace {

constexpr float CurriculumPollSeconds = 0.1f;

}  // namespace

TESSAL_COMPONENT(StandaloneBattleManager);

void StandaloneBattleManager::OnCreate() {
    Subscribe(AdventureEvents::OnQuitEncounter, &StandaloneBattleManager::ReturnToCamp);
    Subscribe(AdventureEvents::OnEncounterComplete, &StandaloneBattleManager::OnBattleComplete);
}

void StandaloneBattleManager::OnStart() {
    onInvasion = App::CurCardAdventure()->OnInvasion();
    battle = onInvasion ? Ref<StandaloneBattleType>(invasionBattle) : Ref<StandaloneBattleType>(frontierBattle);
    // Throws if no frontier or wave has been chosen, so the start routine is never reached without
    // one.
    battle->Initialize();
    StartRoutine(TryStartBattle(0));
}

Routine StandaloneBattleManager::TryStartBattle(float delay) {
    co_await Seconds(delay);
    while (!App::curriculumManager->loadComplete) co_await Seconds(CurriculumPollSeconds);
    StartBattle();
}

void StandaloneBattleManager::StartBattle() {
    const Ref<BattleEncounter> encounter = Instantiate<BattleEncounter>(*battleTemplate, battleParent);
    // The frontier's level follows the enemies that it has just chosen.
    const auto enemies = battle->GetEnemies();
    const RegionNodeData* nodeData = battle->GetRegionNodeData();
    const int level = battle->GetEnemyLevel();
    const auto type = App::CurCardAdventure()->OnInvasion() ? BattleEncounter::BattleType::Invasion
                                                            : BattleEncounter::BattleType::Frontier;
    encounter->InitializeMapNodeBattle(type, nodeData, enemies, true, level);
    encounter->SetForcedLoot(battle->GetForcedLoot());
}

void StandaloneBattleManager::OnBattleComplete(bool success) {
    // A result that arrives after the player has quit is not recorded.
    if (leaving) return;
    battle->OnBattleComplete(success);
    ReturnToCamp();
}

void StandaloneBattleManager::ReturnToCamp() {
    // The flag lets the first call through alone, so the battle type is told once and one fade is
    // requested.
    if (leaving) return;
    leaving = true;
    battle->OnReturnToCamp();
    App::StartFadeToScene(SceneName::Camp, false);
}

}  // namespace Tessal
