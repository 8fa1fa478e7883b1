#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "game/camp/conversations/Conversation.h"

namespace Tessal {

struct PoseData {
    void Fields(Archive& field);

    HeroData::ChatPose pose{};
    Sprite sprite;
};

/// A character of the story.
class SpeakerData : public Definition {
public:
    void Fields(Archive& field) override;

    /// The first story conversation that is ready and not yet had. Failing that, small talk at random, unless the
    /// speaker `hadConversation` already. Null when there is nothing to say.
    const Conversation* GetConversation(bool hadConversation) const;

    int id = 0;
    std::string speakerName;
    std::vector<PoseData> poses;
    std::vector<Conversation> casualConversations;
    std::vector<UniqueConversation> uniqueConversations;
};

}  // namespace Tessal
