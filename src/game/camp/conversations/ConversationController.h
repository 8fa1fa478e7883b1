/*
 * Declares the screen side of a conversation: a controller that steps through the lines of a
 * Conversation by index, and the portrait views it holds on the left and the right. Conversation
 * and index belong together, since the current line is looked up from both each time it is asked
 * for. The speakers are held by plain pointers to definitions that live elsewhere.
 */
#pragma once

#include <memory>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Typewriter.h"
#include "game/camp/conversations/Conversation.h"

namespace Tessal {

class SpeakerData;

/// One of the two portraits of a conversation.
class SpeakerView : public Component {
public:
    void Initialize(const SpeakerData* data, HeroData::ChatPose initialPose, float width, bool flipSpeaker);
    void SetData(const SpeakerData* data);
    void SetActiveSpeaker(bool active, float duration);
    Routine MoveAvatar(bool moveIn, float duration, float delay);
    Routine SetPose(HeroData::ChatPose pose, float delay);
    void SetActive(bool active);

    const SpeakerData* data = nullptr;
    bool movedIn = false;

private:
    Routine InitializePositions();

    Image avatar{this, "avatar"};
    Text nameText{this, "nameText"};
    SceneObject namePlate{this, "namePlate"};
    float startingX = 0;
    float hiddenX = 0;
    int positionInverter = 1;
};

/// Plays a conversation's lines between two portraits, one tap a line, then carries out its outcomes.
class ConversationController : public Component {
public:
    void Initialize(const SpeakerData* conversationOwner, std::shared_ptr<const Conversation> conversation);
    void OnTap();
    void TextAnimationStart();
    void TextAnimationComplete();
    void ProcessOutcomes();
    void Close();

    // The conversation must be set before this is called. An index past the last line, such as 3
    // in a conversation of three lines, makes at() throw. The result refers into the conversation
    // itself and is not a copy.
    const Dialogue& CurDialogue() const { return conversation->dialogue.at(dialogueIndex); }

    int dialogueIndex = 0;
    bool dialogueRevealInProgress = false;
    bool closing = false;
    bool settingNewDialogue = false;

private:
    void OnCreate() override;
    Routine InitializeAvatars(const SpeakerData* speakerLeft, const SpeakerData* speakerRight);
    Routine ShowContainer();
    Routine SetNewDialogue(float delay);
    void UpdateActiveSpeaker(const Dialogue& line, float duration);
    void StopNextIconPulse();

    Image overlay{this, "overlay"};
    SceneObject conversationContainer{this, "conversationContainer"};
    SceneObject centreContainerTransform{this, "centreContainerTransform"};
    Link<SpeakerView> speakerLeftView{this, "speakerLeftView"};
    Link<SpeakerView> speakerRightView{this, "speakerRightView"};
    Text dialogueText{this, "dialogueText"};
    // Bound to the same scene item as dialogueText, so both act on one text.
    Typewriter textAnimator{this, "dialogueText"};
    Image nextIcon{this, "nextIcon"};
    Button tapArea{this, "tapArea"};
    Setting<Sound> sfxOpen{this, "sfxOpen", {}};
    Setting<Sound> sfxNext{this, "sfxNext", {}};
    float nextIconStartingAlpha = 1;

    // Speaker passes a pointer that owns nothing, whose use_count() is 0 although it points at a
    // conversation. Test the pointer itself, not the count.
    std::shared_ptr<const Conversation> conversation;
    const SpeakerData* conversationOwner = nullptr;
};

}  // namespace Tessal
