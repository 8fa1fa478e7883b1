#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroData.h"

namespace Tessal {

class HubData;
class QuestData;
class RegionNodeData;
class SpeakerData;

/// Who stands where during one line. Its text is in the line table.
struct Dialogue {
    enum class Speaker { Left, Right };

    /// One row of `assets/story/lines.tsv`.
    struct Line {
        std::string speaker;
        HeroData::ChatPose pose{};
        std::string text;
    };

    void Fields(Archive& field);

    /// The text of a conversation's line. Throws for a key that the table lacks.
    static std::string GetWords(std::string_view conversationLabel, int dialogueIndex);
    /// A conversation's rows, in the order of their indices.
    static std::vector<const Line*> LinesOf(std::string_view conversationLabel);
    /// The lowest index of a conversation's rows; 0 when it has none.
    static int FirstIndexOf(std::string_view conversationLabel);
    /// Every key of the table, in order.
    static std::vector<std::string> Keys();

    const SpeakerData* speakerLeft = nullptr;
    const SpeakerData* speakerRight = nullptr;
    Speaker speakerPosition{};
    HeroData::ChatPose speakerPose{};
};

/// Small talk, and the base of a story conversation.
class Conversation {
public:
    virtual ~Conversation() = default;

    void Fields(Archive& field);
    virtual bool IsReady() const;

    std::string conversationLabel;
    Milestones::Milestone milestoneToComplete{};
    std::vector<Milestones::Milestone> prereqMilestones;
    std::vector<const QuestData*> prereqQuests;
    Milestones::Milestone exclusionMilestone{};
    std::vector<Dialogue> dialogue;
    /// The index in the line table of the first line; most conversations count from 0.
    int firstLine = 0;
};

/// A story conversation: it is played once, and has outcomes.
class UniqueConversation : public Conversation {
public:
    void Fields(Archive& field);
    bool IsReady() const override;

    const QuestData* questToStart = nullptr;
    const QuestData* questToComplete = nullptr;
    std::vector<const RegionNodeData*> nodesToUnlock;
    /// A template's name, or empty.
    std::string cutsceneToStart;
    const HubData* travelToHub = nullptr;
};

}  // namespace Tessal
