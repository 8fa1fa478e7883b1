/*
 * Defines a story character: its poses, its conversations, and the choice of what it says next.
 * Link fills conversations that have no lines from the line table and works out who stands on
 * which side. Check then relies on that result to make sure that each line's speaker has the pose
 * it asks for. During play, GetConversation combines these definitions with the current
 * adventure's log and milestones, so it needs a running adventure.
 */
#include "game/camp/conversations/SpeakerData.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Json.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/adventure/world/HubData.h"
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
    // Lines written in the definition itself take precedence, and firstLine is then left alone
    // too.
    if (!conversation.dialogue.empty()) return;
    conversation.firstLine = Dialogue::FirstIndexOf(conversation.conversationLabel);
    // The first speaker stands on the left and the next on the right. A third voice takes the place of whoever did not
    // speak last, so that each line shows its own speaker and the one being answered.
    const SpeakerData* left = nullptr;
    const SpeakerData* right = nullptr;
    const SpeakerData* last = nullptr;
    for (const Dialogue::Line* line : Dialogue::LinesOf(conversation.conversationLabel)) {
        // The line table names speakers by text, so their definitions must be available before
        // this runs. An unknown name stops the load with an error rather than leaving a null
        // portrait.
        const SpeakerData* speaker = Definitions::Find<SpeakerData>(line->speaker);
        if (!speaker) {
            throw FormatError(fmt::format("{}: there is no speaker {}", conversation.conversationLabel, line->speaker));
        }
        if (!left) {
            left = speaker;
        } else if (speaker != left && speaker != right) {
            // For the voices A, B, C, A: A takes the left and B the right. C comes after B, so it
            // replaces A on the left. When A returns, C on the left spoke last, so A now replaces
            // B on the right.
            if (!right || last == left) {
                right = speaker;
            } else {
                left = speaker;
            }
        }
        last = speaker;
        // Each line stores the pair as it stands now, so a later change of places does not alter
        // earlier lines.
        conversation.dialogue.push_back(
            {left, right, speaker == left ? Dialogue::Speaker::Left : Dialogue::Speaker::Right, line->pose});
    }
    // Until the second speaker is met, the right side shows who will answer.
    const auto firstRight =
        std::ranges::find_if(conversation.dialogue, [](const Dialogue& each) { return each.speakerRight; });
    // A conversation with a single speaker has no right side at all, and its speakerRight stays
    // null.
    if (firstRight == conversation.dialogue.end()) return;
    // If A speaks twice before B answers, the first two lines get B on the right here.
    for (auto each = conversation.dialogue.begin(); each != firstRight; ++each)
        each->speakerRight = firstRight->speakerRight;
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
            // Only the side that speaks is checked; the listener's poses are not looked at.
            const SpeakerData* speaker =
                line.speakerPosition == Dialogue::Speaker::Left ? line.speakerLeft : line.speakerRight;
            Require(speaker && speaker->GetPoseData(line.speakerPose),
                    fmt::format("{}: a speaker lacks the pose {}", conversation.conversationLabel,
                                EnumName(line.speakerPose)));
        }
    };
    for (const Conversation& each : casualConversations) check(each);
    for (const UniqueConversation& each : uniqueConversations) {
        check(each);
        // The quest menu opens in the hub that the conversation was held in, and travelling removes that hub first.
        Require(!each.travelToHub || (!each.questToStart && !each.questToComplete),
                each.conversationLabel + " both travels and starts or hands in a quest");
    }
}

const PoseData* SpeakerData::GetPoseData(HeroData::ChatPose pose) const {
    return FindIf(poses, [pose](const PoseData& each) { return each.pose == pose; });
}

const Conversation* SpeakerData::GetConversation(bool hadConversation) const {
    const CardAdventureState& adventure = *App::CurCardAdventure();
    // The order in the definition is the priority, as the first match wins. The log lookup adds an
    // empty log for a speaker that has none, so asking can save the game.
    const Conversation* story = FindIf(uniqueConversations, [&](const UniqueConversation& each) {
        return each.IsReady() && !adventure.conversationLog->IsConversationCompleted(id, each.conversationLabel);
    });
    // A story conversation comes before small talk. After a conversation has been held, this
    // returns the story found, or null, and never reaches the random pick.
    if (story || hadConversation) return story;

    std::vector<const Conversation*> smallTalk;
    for (const Conversation& each : casualConversations) {
        if (adventure.milestones->AllMilestonesComplete(each.prereqMilestones)) smallTalk.push_back(&each);
    }
    // Pick needs at least one entry to choose from, hence the test for an empty list.
    return smallTalk.empty() ? nullptr : Random::Pick(smallTalk);
}

}  // namespace Tessal
