#include "game/camp/conversations/Conversation.h"

#include "base/Lists.h"
#include "game/adventure/world/HubData.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

void Dialogue::Fields(Archive& field) {
    field.Required("speakerLeft", speakerLeft);
    field.Required("speakerRight", speakerRight);
    field("speakerPosition", speakerPosition);
    field("speakerPose", speakerPose);
}

void Conversation::Fields(Archive& field) {
    field.Required("conversationLabel", conversationLabel);
    field("milestoneToComplete", milestoneToComplete);
    field("prereqMilestones", prereqMilestones);
    field("prereqQuests", prereqQuests);
    field("exclusionMilestone", exclusionMilestone);
    field("dialogue", dialogue);
}

bool Conversation::IsReady() const {
    const CardAdventureState& adventure = *App::CurCardAdventure();
    return All(prereqQuests, [&](const QuestData* quest) { return adventure.questLog->QuestIsCompleted(quest->id); }) &&
           adventure.milestones->AllMilestonesComplete(prereqMilestones) &&
           !adventure.milestones->IsMilestoneSetAndComplete(exclusionMilestone);
}

void UniqueConversation::Fields(Archive& field) {
    Conversation::Fields(field);
    field("questToStart", questToStart);
    field("questToComplete", questToComplete);
    field("nodesToUnlock", nodesToUnlock);
    field("cutsceneToStart", cutsceneToStart);
    field("travelToHub", travelToHub);
}

bool UniqueConversation::IsReady() const {
    const QuestLog& quests = *App::CurCardAdventure()->questLog;
    if (questToComplete && !(questToComplete->ReadyToTurnIn() && quests.HasQuest(questToComplete->id))) return false;
    if (questToStart && quests.QuestIsCompleted(questToStart->id)) return false;
    return Conversation::IsReady();
}

}  // namespace Tessal
