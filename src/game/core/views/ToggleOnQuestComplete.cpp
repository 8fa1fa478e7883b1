/*
 * Switches two sets of objects by the state of one quest in the current adventure. It looks the
 * state up afresh at the start and whenever a quest is marked as complete.
 */
#include "engine/View.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/events/CampEvents.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

/// Shows some objects and hides others once a quest is done.
class ToggleOnQuestComplete : public Component {
    void OnEnable() override { Subscribe(CampEvents::OnQuestMarkedAsComplete, &ToggleOnQuestComplete::Toggle); }
    // The event tells only of later completions, so a quest that was done before the scene opened
    // is caught here.
    void OnStart() override { Toggle(); }

    void Toggle() {
        const auto log = App::CurCardAdventure()->questLog;
        // By default a quest counts as soon as its conditions are met. With onlyAfterTurnedIn it
        // must be completed in the log.
        const bool done =
            log->QuestIsCompleted(questData->id) || (!onlyAfterTurnedIn && log->QuestConditionsMet(questData->id));
        for (const SceneObject& object : showOnCompletion) object.SetActive(done);
        for (const SceneObject& object : hideOnCompletion) object.SetActive(!done);
    }

    Setting<const QuestData*> questData{this, "questData"};
    Setting<bool> onlyAfterTurnedIn{this, "onlyAfterTurnedIn", false};
    Widgets<SceneObject> showOnCompletion{this, "showOnCompletion"};
    Widgets<SceneObject> hideOnCompletion{this, "hideOnCompletion"};
};

TESSAL_COMPONENT(ToggleOnQuestComplete);

}  // namespace Tessal
