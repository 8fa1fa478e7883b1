/*
 * Shows or hides four scene objects by asking the quest log, at start and again whenever a quest
 * is marked as complete. It keeps no state of its own, so repeating a refresh gives the same
 * scene.
 */
#include "game/camp/hubs/LuminookManager.h"

#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/events/CampEvents.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

TESSAL_COMPONENT(LuminookManager);

void LuminookManager::OnCreate() {
    Subscribe(CampEvents::OnQuestMarkedAsComplete, &LuminookManager::Refresh);
}

void LuminookManager::Refresh() {
    const QuestLog& log = *App::CurCardAdventure()->questLog;
    const bool everyoneLeft = log.QuestIsCompleted(everyoneLeavesQuest->id);
    // True only between the two quests: once the rescue's conditions are met as well, Sinclair
    // shows again, unless everyone has left.
    const bool sinclairAway =
        log.QuestConditionsMet(sinclairTakenQuest->id) && !log.QuestConditionsMet(sinclairRescuedQuest->id);
    ashaarObj.SetActive(!log.QuestConditionsMet(ashaarBailsQuest->id));
    sinclairObj.SetActive(!sinclairAway && !everyoneLeft);
    runaObj.SetActive(!everyoneLeft);
    willowObj.SetActive(!everyoneLeft);
    const std::string pose = log.QuestConditionsMet(runaOutOfCageQuest->id) ? "idle-battle" : "idle-neutral";
    // Playing only on a change keeps a refresh from starting the same animation again.
    if (runaSkeleton.CurrentAnimation() != pose) runaSkeleton.Play(pose, true);
}

}  // namespace Tessal
