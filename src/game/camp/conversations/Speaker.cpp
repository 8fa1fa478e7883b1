/*
 * Puts a speech bubble over a hub character whenever SpeakerData has a conversation for it.
 * Speaker picks the conversation at start and again on each check event, then creates a bubble
 * whose tap comes back to Speaker::OnClick. That announces the conversation and hides the bubble;
 * the completion event later clears the pick. The bubble's visible flag is shared by both classes:
 * it decides whether a new bubble is needed and whether a tap on the figure counts.
 */
#include "game/camp/conversations/Speaker.h"

#include "engine/world/Camera.h"
#include "game/adventure/world/HubData.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

namespace {

constexpr float PopSeconds = 0.5f;
constexpr float BobHeight = 0.1f;
constexpr float BobSeconds = 2;

}  // namespace

TESSAL_COMPONENT(ChatBubble);
TESSAL_COMPONENT(Speaker);

void ChatBubble::OnCreate() {
    bubbleButton.OnTap(this, &ChatBubble::OnClick);
}

void ChatBubble::Initialize(const Sprite& sprite, float bubbleSize, Vec2 startingPosition,
                            std::function<void()> clicked) {
    onClick = std::move(clicked);
    size = bubbleSize;
    bubbleImage.SetSprite(sprite);
    bubbleImage.SetScale(0);
    initialized = true;
    restingPosition = startingPosition;
    StartRoutine(PlaceImage());
}

Routine ChatBubble::PlaceImage() {
    // Position and size are set only at the end of the frame. The image has scale 0 until then, so
    // the change is not seen.
    co_await EndOfFrame();
    bubbleImage.SetLocalPosition(restingPosition);
    bubbleImage.SetSize({size, size});
}

void ChatBubble::Show(float delay) {
    visible = true;
    const float restY = restingPosition.y;
    bubbleImage.KillTweens();
    // With a delay of 1 the pop runs from 1 s to 1.5 s. Its completion then starts an endless bob
    // between the resting height and 0.1 above it, 2 s each way, which lasts until the tweens are
    // killed.
    bubbleImage.ScaleTo(1, PopSeconds).SetDelay(delay).SetEase(Ease::OutBack).OnComplete(this, [this, restY] {
        bubbleImage.MoveLocalYTo(restY + BobHeight, BobSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
    if (*sfx) AudioEvents::FirePlaySfx(sfx, delay);
}

void ChatBubble::Hide(float delay) {
    visible = false;
    bubbleImage.KillTweens();
    bubbleImage.ScaleTo(0, PopSeconds).SetDelay(delay).SetEase(Ease::InBack);
}

void ChatBubble::OnClick() {
    if (onClick) onClick();
}

void ChatBubble::OnUpdate() {
    if (!initialized) return;
    int value = 0;
    const Camera camera = Camera::Main();
    if (visible && camera && !Extensions::IsPartiallyVisible(bubbleImage)) {
        const float cameraX = camera.Position().x;
        const float bubbleX = self.Position().x;
        // The sign gives the side on which the bubble lies: with the camera at 0 and the bubble at
        // 8 it is 1, for the right. It stays 0 while the bubble is hidden or on the screen.
        value = cameraX < bubbleX ? 1 : cameraX > bubbleX ? -1 : 0;
    }
    // The event goes out only when the side changes, not every frame.
    if (value == visibleValue) return;
    visibleValue = value;
    CampEvents::FireChatBubbleVisible(value);
}

void Speaker::OnCreate() {
    if (figureButton) figureButton.OnTap(this, &Speaker::OnFigureTap);
    Subscribe(CampEvents::OnConversationComplete, &Speaker::OnConversationComplete);
    Subscribe(CommonEvents::OnCheckForNewDialogue, &Speaker::UpdateConversation);
}

void Speaker::OnStart() {
    const CardAdventureState& story = *App::CurCardAdventure();
    // Each flag works only together with its definition. The null test comes before the id is
    // read, so a flag without data hides nothing.
    const bool hubGone = hideIfHubDiscovered && *hubData && story.milestones->IsHubFound(hubData->id);
    const bool questUnmet = hideIfQuestConditionsNotMet && *questConditionsToMeet &&
                            !story.questLog->QuestConditionsMet(questConditionsToMeet->id);
    if (hubGone || questUnmet) {
        self.SetActive(false);
        return;
    }
    UpdateConversation();
}

void Speaker::UpdateConversation() {
    // Small talk is drawn at random, so each call may pick another conversation. The bubble's
    // callback reads this field when it is tapped, and so starts the latest pick.
    conversation = speakerData->GetConversation(hadConversation);
    if (conversation) CreateConversationIcon();
}

void Speaker::CreateConversationIcon() {
    if (chatBubble && chatBubble->visible) return;
    // A bubble that Hide is still shrinking gets the length of that tween before it is destroyed.
    if (chatBubble) chatBubble->Destroy(PopSeconds);
    const bool story = dynamic_cast<const UniqueConversation*>(conversation) != nullptr;
    chatBubble = Instantiate<ChatBubble>(*chatBubbleTemplate, speakerCanvas);
    chatBubble->Initialize(story ? *questConversationIcon : *casualConversationIcon, chatBubbleSize,
                           chatBubbleStartingPosition, [this] { OnClick(); });
    // Raises the bubble by the collider's height: a figure at y 1 with a collider 3 high has its
    // bubble at y 4.
    chatBubble->self.SetPosition(skeletonTransform.Position() + Vec2{0, speakerCollider.Size().y});
    chatBubble->Show(1);
}

void Speaker::OnClick() {
    if (!conversation) return;
    // Conversations are definitions, which live for ever: the pointer owns nothing.
    CampEvents::FireConversationStart(speakerData,
                                      std::shared_ptr<const Conversation>(std::shared_ptr<void>(), conversation));
    chatBubble->Hide(0);
}

void Speaker::OnFigureTap() {
    // A tap on a character that has nothing to say does nothing, rather than reach the prop behind them.
    if (chatBubble && chatBubble->visible) OnClick();
}

void Speaker::OnConversationComplete(const SpeakerData* finished) {
    // The event reaches the other speakers too; the address of the definition tells whose
    // conversation ended.
    if (finished != *speakerData) return;
    // From now on GetConversation offers this speaker story conversations only, no more small
    // talk.
    hadConversation = true;
    conversation = nullptr;
}

}  // namespace Tessal
