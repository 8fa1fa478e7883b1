#pragma once

#include <functional>

#include "engine/View.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class Conversation;
class HubData;
class QuestData;
class SpeakerData;

/// The speech bubble over a character. It tells the hub when it is off the screen, so that an arrow can point at it.
class ChatBubble : public Component {
public:
    void Initialize(const Sprite& sprite, float size, Vec2 startingPosition, std::function<void()> onClick);
    void Show(float delay);
    void Hide(float delay);
    void OnClick();

    bool visible = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine PlaceImage();

    Image bubbleImage{this, "bubbleImage"};
    Button bubbleButton{this, "bubbleButton"};
    Setting<Sound> sfx{this, "sfx", {}};
    std::function<void()> onClick;
    float size = 1;
    Vec2 restingPosition;
    int visibleValue = 0;
    bool initialized = false;
};

/// A character of a hub. It offers its next conversation through a bubble, and starts it when the bubble or the
/// character is tapped.
class Speaker : public Component {
public:
    void UpdateConversation();
    void CreateConversationIcon();
    void OnClick();
    void OnConversationComplete(const SpeakerData* speakerData);

    Setting<const SpeakerData*> speakerData{this, "speakerData"};
    Setting<bool> hideIfHubDiscovered{this, "hideIfHubDiscovered", false};
    Setting<const HubData*> hubData{this, "hubData", nullptr};
    Setting<bool> hideIfQuestConditionsNotMet{this, "hideIfQuestConditionsNotMet", false};
    Setting<const QuestData*> questConditionsToMeet{this, "questConditionsToMeet", nullptr};

    Ref<ChatBubble> chatBubble;
    const Conversation* conversation = nullptr;
    bool hadConversation = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFigureTap();

    /// Over the figure, which is drawn over what stands behind it and so takes its taps.
    Button figureButton{this, "figureButton", Optional};
    SceneObject speakerCanvas{this, "speakerCanvas"};
    /// Its height puts the bubble over the figure.
    SceneObject speakerCollider{this, "speakerCollider"};
    SceneObject skeletonTransform{this, "skeletonTransform"};
    Setting<std::string> chatBubbleTemplate{this, "chatBubbleTemplate", "ChatBubble"};
    Setting<Sprite> questConversationIcon{this, "questConversationIcon"};
    Setting<Sprite> casualConversationIcon{this, "casualConversationIcon"};
    Setting<float> chatBubbleSize{this, "chatBubbleSize", 1.f};
    Setting<Vec2> chatBubbleStartingPosition{this, "chatBubbleStartingPosition", {}};
};

}  // namespace Tessal
