#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessal {

class Archive;

struct SpeakerLog {
    void Fields(Archive& field);

    int speakerId = 0;
    std::vector<std::string> completedConversations;
};

/// The story conversations that each speaker has finished.
class ConversationLog {
public:
    void Fields(Archive& field);

    /// Adds an empty log if there is none. The result lasts until the next log is added.
    SpeakerLog& GetSpeakerLog(int speakerId);
    SpeakerLog& AddSpeakerLog(int speakerId);

    void SetConversationComplete(int speakerId, std::string_view conversationLabel);
    bool IsConversationCompleted(int speakerId, std::string_view conversationLabel);

    std::vector<SpeakerLog> speakerLogs;
};

}  // namespace Tessal
