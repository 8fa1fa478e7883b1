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
    /// A conversation that lists no lines takes them from the line table: the first to speak stands on the left, the
    /// next on the right.
    void Link() override;
    void Check() const override;

    /// Null when it has no picture in that pose.
    const PoseData* GetPoseData(HeroData::ChatPose pose) const;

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
