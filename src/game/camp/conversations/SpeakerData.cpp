#include "game/camp/conversations/SpeakerData.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

TESSAL_DEFINITION(SpeakerData);

void PoseData::Fields(Archive& field) {
    field.Required("pose", pose);
    field.Required("sprite", sprite);
}

void SpeakerData::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("speakerName", speakerName);
    field("poses", poses);
    field("casualConversations", casualConversations);
    field("uniqueConversations", uniqueConversations);
}

const Conversation* SpeakerData::GetConversation(bool hadConversation) const {
    const CardAdventureState& adventure = *App::CurCardAdventure();
    const Conversation* story = FindIf(uniqueConversations, [&](const UniqueConversation& each) {
        return each.IsReady() && !adventure.conversationLog->IsConversationCompleted(id, each.conversationLabel);
    });
    if (story || hadConversation) return story;

    std::vector<const Conversation*> smallTalk;
    for (const Conversation& each : casualConversations) {
        if (adventure.milestones->AllMilestonesComplete(each.prereqMilestones)) smallTalk.push_back(&each);
    }
    return smallTalk.empty() ? nullptr : Random::Pick(smallTalk);
}

}  // namespace Tessal
