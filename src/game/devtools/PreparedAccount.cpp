/*
 * Moves an account forward by writing straight to the save and story state, where a player would
 * have to play. Register creates the user and the base records, BeginStory adds the adventure that
 * the middle steps then change through App::StoryState, and Store processes the saves and waits
 * for the cloud writes. The steps between change state without storing it themselves, so a caller
 * ends with Store.
 */
#include "game/devtools/PreparedAccount.h"

#include <algorithm>

#include "base/Definition.h"
#include "cloud/Cloud.h"
#include "game/adventure/world/HubData.h"
#include "game/battle/cards/BattlerData.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

// The email is taken by value because the coroutine keeps its own copy while it is suspended,
// whatever happens to the caller's string.
Task<> PreparedAccount::Register(std::string email, int languagePairId) {
    App::save->InitializePreRegistrationData();
    // The base records are registered after this wait, so if creating the user throws,
    // RegisterBase does not run.
    co_await App::auth->CreateUser(email, Password);
    App::save->RegisterBase(languagePairId, 0);
}

void PreparedAccount::BeginStory() {
    App::save->games->InitializeCardAdventure(App::assets->StoryData());
}

void PreparedAccount::FinishTutorials() {
    using enum Milestones::Milestone;
    const CardAdventureState& story = *App::StoryState();
    for (const auto milestone :
         {IntroCutsceneComplete, BattleTutorialComplete, BattleSystemTutorialComplete, CardTutorialComplete,
          RouteTutorialComplete, ChampionTutorialComplete, WeaponAbilityTutorialComplete, WoundTutorialComplete}) {
        story.milestones->SetMilestoneComplete(milestone);
    }
    // Raises an exp of 0 to 1 and leaves a higher one alone: 250 stays 250.
    story.hero->SetExp(std::max(story.hero->exp, 1));
    App::save->user->SetMilestoneComplete(UserSaveData::MilestoneOnboarding);
}

void PreparedAccount::ReachLevel(int level) {
    // Passes the total exp for the level, not an addition to what the hero has.
    App::StoryState()->hero->SetExp(BattlerData::GetTotalExpToReachLevel(level));
}

void PreparedAccount::ReachQuest(int questId) {
    const CardAdventureState& story = *App::StoryState();
    QuestLog& log = *story.questLog;
    for (const QuestData* quest : App::assets->StoryData()->quests) {
        // Stopping here relies on the quests being listed by rising id. With ids 1, 2, 3 and 5 and
        // a questId of 3, quests 1 and 2 are completed.
        if (quest->id >= questId) break;
        log.StartQuest(quest->id);
        log.GetQuestState(quest->id)->ForceComplete();
        log.CompleteQuest(quest->id);
    }
    // The conversations that started and handed in those quests count as had, and what they opened is found.
    for (const SpeakerData* speaker : Definitions::All<SpeakerData>()) {
        for (const UniqueConversation& talk : speaker->uniqueConversations) {
            // A talk that hands in quest 4 and also starts quest 5 is judged by quest 5, so
            // ReachQuest(5) leaves it still to be had.
            const QuestData* quest = talk.questToStart ? talk.questToStart : talk.questToComplete;
            if (!quest || quest->id >= questId) continue;
            story.conversationLog->SetConversationComplete(speaker->id, talk.conversationLabel);
            for (const RegionNodeData* node : talk.nodesToUnlock) {
                if (!node) continue;
                if (Definitions::IsA<HubData>(*node)) {
                    story.milestones->SetHubFound(node->id);
                } else {
                    story.milestones->SetRouteFound(node->id);
                }
            }
        }
    }
}

Task<> PreparedAccount::Store() {
    // The saves are processed before the wait begins, so that the writes they cause are among
    // those waited for.
    App::save->ProcessSaves();
    return App::cloud->documents.WaitForPendingWrites();
}

}  // namespace Tessal
