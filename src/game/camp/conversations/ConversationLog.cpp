/*
 * Keeps one log per speaker id and writes the save whenever a log or a finished conversation is
 * added.
 */
#include "game/camp/conversations/ConversationLog.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "game/core/App.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void SpeakerLog::Fields(Archive& field) {
    field("speakerId", speakerId);
    field("completedConversations", completedConversations);
}

void ConversationLog::Fields(Archive& field) {
    field("speakerLogs", speakerLogs);
}

// A lookup that misses adds a log and saves the game, so even IsConversationCompleted can write.
SpeakerLog& ConversationLog::GetSpeakerLog(int speakerId) {
    SpeakerLog* found = FindIf(speakerLogs, [speakerId](const SpeakerLog& log) { return log.speakerId == speakerId; });
    return found ? *found : AddSpeakerLog(speakerId);
}

// Does not look for an existing log with this id; GetSpeakerLog does that first.
SpeakerLog& ConversationLog::AddSpeakerLog(int speakerId) {
    speakerLogs.push_back({speakerId, {}});
    App::save->SaveGame();
    return speakerLogs.back();
}

void ConversationLog::SetConversationComplete(int speakerId, std::string_view conversationLabel) {
    // Appends without a check for duplicates, so a label completed twice is stored twice.
    GetSpeakerLog(speakerId).completedConversations.emplace_back(conversationLabel);
    App::save->SaveGame();
}

bool ConversationLog::IsConversationCompleted(int speakerId, std::string_view conversationLabel) {
    return Contains(GetSpeakerLog(speakerId).completedConversations, conversationLabel);
}

}  // namespace Tessal
