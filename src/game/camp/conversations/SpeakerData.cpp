#include "game/camp/conversations/SpeakerData.h"

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Json.h"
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

namespace {

void TakeLines(Conversation& conversation) {
    if (!conversation.dialogue.empty()) return;
    const std::vector<const Dialogue::Line*> lines = Dialogue::LinesOf(conversation.conversationLabel);
    std::vector<const SpeakerData*> speakers;
    for (const Dialogue::Line* line : lines) {
        const SpeakerData* speaker = Definitions::Find<SpeakerData>(line->speaker);
        if (!speaker) {
            throw FormatError(fmt::format("{}: there is no speaker {}", conversation.conversationLabel, line->speaker));
        }
        speakers.push_back(speaker);
    }
    // The first to speak stands on the left and the next on the right, so that both sides are filled from the start.
    // Anyone who joins later takes the place of the one who was not just speaking.
    const SpeakerData* left = speakers.empty() ? nullptr : speakers.front();
    const SpeakerData* right = nullptr;
    for (const SpeakerData* speaker : speakers) {
        if (speaker != left) {
            right = speaker;
            break;
        }
    }
    auto side = Dialogue::Speaker::Left;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SpeakerData* speaker = speakers[i];
        if (speaker == left) {
            side = Dialogue::Speaker::Left;
        } else if (speaker == right) {
            side = Dialogue::Speaker::Right;
        } else if (side == Dialogue::Speaker::Left) {
            right = speaker;
            side = Dialogue::Speaker::Right;
        } else {
            left = speaker;
            side = Dialogue::Speaker::Left;
        }
        conversation.dialogue.push_back({left, right, side, lines[i]->pose});
    }
}

}  // namespace

void SpeakerData::Link() {
    auto& self = const_cast<SpeakerData&>(*this);
    for (Conversation& each : self.casualConversations) TakeLines(each);
    for (UniqueConversation& each : self.uniqueConversations) TakeLines(each);
}

void SpeakerData::Check() const {
    const auto check = [this](const Conversation& conversation) {
        Require(!conversation.dialogue.empty(), conversation.conversationLabel + " has no lines");
        for (const Dialogue& line : conversation.dialogue) {
            const SpeakerData* speaker =
                line.speakerPosition == Dialogue::Speaker::Left ? line.speakerLeft : line.speakerRight;
            Require(speaker && speaker->GetPoseData(line.speakerPose),
                    fmt::format("{}: a speaker lacks the pose {}", conversation.conversationLabel,
                                EnumName(line.speakerPose)));
        }
    };
    for (const Conversation& each : casualConversations) check(each);
    for (const UniqueConversation& each : uniqueConversations) check(each);
}

const PoseData* SpeakerData::GetPoseData(HeroData::ChatPose pose) const {
    return FindIf(poses, [pose](const PoseData& each) { return each.pose == pose; });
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
