/*
 * Plays a conversation line by line between two portraits, then applies its outcomes and removes
 * itself. Initialize starts several routines whose delays fit together: the portraits are measured
 * and hidden first, and after half a second the box opens, they slide in and the first line
 * appears. From then on OnTap drives the course: it finishes a text being revealed, moves to the
 * next line, or ends the conversation. Flags for a pending line, a running reveal and closing
 * decide what a tap does.
 */
#include "game/camp/conversations/ConversationController.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "game/adventure/world/HubData.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

namespace {

constexpr float PortraitShare = 0.475f;
constexpr float HiddenOffset = 50;
constexpr float InactiveScale = 0.85f;
constexpr float OverlayAlpha = 0.7f;
constexpr float OpenSeconds = 0.5f;
constexpr float BoxSeconds = 0.25f;
constexpr float TextFadeSeconds = 0.25f;
// Longer than TextFadeSeconds, so the old words are faded out and cleared at 0.25 before the new
// ones come at 0.3.
constexpr float NextLineDelay = 0.3f;
// Equal to the time Close takes: a delay of 0.5 and a fade of 0.5.
constexpr float QuestMenuDelay = 1;

}  // namespace

TESSAL_COMPONENT(SpeakerView);
TESSAL_COMPONENT(ConversationController);

void SpeakerView::Initialize(const SpeakerData* speaker, HeroData::ChatPose initialPose, float width,
                             bool flipSpeaker) {
    SetData(speaker);
    self.SetWidth(width);
    positionInverter = flipSpeaker ? -1 : 1;
    StartRoutine(InitializePositions());
    avatar.SetAlpha(0);
    // Hides the avatar without a visible slide. The wait of 0.05 seconds leaves time for
    // InitializePositions to set hiddenX at the end of the frame.
    StartRoutine(MoveAvatar(false, 0, 0.05f));
    if (!data) return;
    const PoseData* pose = data->GetPoseData(initialPose);
    // A missing first pose throws, while SetPose logs a missing pose and keeps the old picture.
    if (!pose)
        throw std::out_of_range(
            fmt::format("Pose: {} doesn't exist for speaker {}", EnumName(initialPose), data->speakerName));
    avatar.SetSprite(pose->sprite);
}

Routine SpeakerView::InitializePositions() {
    co_await EndOfFrame();
    startingX = avatar.LocalPosition().x;
    // From a start of 200, the left portrait hides at 150 and the flipped right one at 250.
    hiddenX = startingX - static_cast<float>(positionInverter) * HiddenOffset;
}

void SpeakerView::SetData(const SpeakerData* speaker) {
    data = speaker;
    if (data) nameText.SetText(data->speakerName);
}

void SpeakerView::SetActiveSpeaker(bool active, float duration) {
    self.ScaleTo(active ? 1 : InactiveScale, duration);
    avatar.ColorTo(active ? App::Colors::White : App::Colors::disabledOpaque, duration);
}

Routine SpeakerView::MoveAvatar(bool moveIn, float duration, float delay) {
    co_await Seconds(delay);
    avatar.FadeTo(moveIn ? 1 : 0, duration);
    co_await avatar.MoveLocalXTo(moveIn ? startingX : hiddenX, duration);
    // The flag changes when the move has ended, so during the slide in SetPose leaves the picture
    // alone.
    movedIn = moveIn;
}

Routine SpeakerView::SetPose(HeroData::ChatPose pose, float delay) {
    co_await Seconds(delay);
    const PoseData* found = data ? data->GetPoseData(pose) : nullptr;
    if (!found) {
        Log::Error("Pose: {} doesn't exist for speaker {}", EnumName(pose), data ? data->speakerName : "");
        co_return;
    }
    if (movedIn && avatar.GetSprite() != found->sprite) avatar.SetSprite(found->sprite);
}

void SpeakerView::SetActive(bool active) {
    nameText.SetActive(active);
    avatar.SetActive(active);
    namePlate.SetActive(active);
}

void ConversationController::OnCreate() {
    tapArea.OnTap(this, &ConversationController::OnTap);
    textAnimator.OnStart(this, &ConversationController::TextAnimationStart);
    textAnimator.OnComplete(this, &ConversationController::TextAnimationComplete);
}

void ConversationController::Initialize(const SpeakerData* owner, std::shared_ptr<const Conversation> played) {
    conversationOwner = owner;
    conversation = std::move(played);
    // A conversation without lines throws here, before anything is shown.
    const Dialogue& first = conversation->dialogue.at(0);
    StartRoutine(InitializeAvatars(first.speakerLeft, first.speakerRight));
    // Read before a pulse can change it, as StopNextIconPulse returns the icon to this value.
    nextIconStartingAlpha = nextIcon.Alpha();
    conversationContainer.SetScale({1, 0});
    overlay.SetAlpha(0);
    overlay.FadeTo(OverlayAlpha, OpenSeconds);
    dialogueText.SetText("");
    StartRoutine(ShowContainer());
    if (*sfxOpen) AudioEvents::FirePlaySfx(sfxOpen, 0);
    StartRoutine(SetNewDialogue(OpenSeconds));
}

Routine ConversationController::InitializeAvatars(const SpeakerData* speakerLeft, const SpeakerData* speakerRight) {
    // The views must be set up before ShowContainer's half second is over, as it then slides the
    // portraits to the positions they measured.
    co_await EndOfFrame();
    const Dialogue& first = conversation->dialogue.at(0);
    const float width = centreContainerTransform.Size().x * PortraitShare;
    const auto poseOf = [&first](Dialogue::Speaker side) {
        // The side that does not speak first starts Neutral, so its speaker needs that pose too.
        return first.speakerPosition == side ? first.speakerPose : HeroData::ChatPose::Neutral;
    };
    speakerLeftView->Initialize(speakerLeft, poseOf(Dialogue::Speaker::Left), width, false);
    speakerRightView->Initialize(speakerRight, poseOf(Dialogue::Speaker::Right), width, true);
}

Routine ConversationController::ShowContainer() {
    co_await Seconds(OpenSeconds);
    conversationContainer.ScaleYTo(1, BoxSeconds).SetEase(Ease::OutQuint);
    speakerLeftView->StartRoutine(speakerLeftView->MoveAvatar(true, OpenSeconds, 0));
    speakerRightView->StartRoutine(speakerRightView->MoveAvatar(true, OpenSeconds, 0));
}

void ConversationController::StopNextIconPulse() {
    // The pulse loops without end, so it is killed first; otherwise it would overwrite the alpha
    // set next.
    nextIcon.KillTweens();
    nextIcon.SetAlpha(nextIconStartingAlpha);
}

Routine ConversationController::SetNewDialogue(float delay) {
    // Blocks OnTap during the delay, when a tap would move past a line not yet shown.
    settingNewDialogue = true;
    StopNextIconPulse();
    co_await Seconds(delay);
    settingNewDialogue = false;
    std::string words;
    try {
        // Rows need consecutive indices: with firstLine 1, the third line, at dialogueIndex 2,
        // looks up index 3. A missing row is logged and leaves the words empty instead of ending
        // the routine.
        words = Dialogue::GetWords(conversation->conversationLabel, conversation->firstLine + dialogueIndex);
    } catch (const std::exception& missing) {
        Log::Error("{}", missing.what());
    }
    textAnimator.ShowText(words);
    dialogueText.SetAlpha(1);
    UpdateActiveSpeaker(CurDialogue(), OpenSeconds);
}

void ConversationController::UpdateActiveSpeaker(const Dialogue& line, float duration) {
    const bool leftSpeaks = line.speakerPosition == Dialogue::Speaker::Left;
    SpeakerView& active = leftSpeaks ? *speakerLeftView : *speakerRightView;
    SpeakerView& other = leftSpeaks ? *speakerRightView : *speakerLeftView;
    active.SetActiveSpeaker(true, duration);
    other.SetActiveSpeaker(false, duration);
    // Both speakers are set before SetPose starts, because it looks the pose up in the view's
    // current speaker.
    speakerLeftView->SetData(line.speakerLeft);
    speakerRightView->SetData(line.speakerRight);
    active.StartRoutine(active.SetPose(line.speakerPose, 0));
}

void ConversationController::TextAnimationStart() {
    dialogueRevealInProgress = true;
}

void ConversationController::TextAnimationComplete() {
    dialogueRevealInProgress = false;
    nextIcon.FadeTo(1, 0.75f).SetDelay(1).SetLoops(-1, LoopType::Yoyo);
}

void ConversationController::OnTap() {
    if (closing || settingNewDialogue) return;
    if (dialogueRevealInProgress) {
        textAnimator.Skip();
        return;
    }
    // With three lines, taps at index 0 and 1 advance and the tap at 2 ends the conversation.
    if (dialogueIndex + 1 < static_cast<int>(conversation->dialogue.size())) {
        ++dialogueIndex;
        dialogueText.FadeTo(0, TextFadeSeconds).OnComplete(this, [this] {
            dialogueText.SetText("");
            dialogueText.FadeTo(1, TextFadeSeconds);
        });
        if (*sfxNext) AudioEvents::FirePlaySfx(sfxNext, 0);
        StartRoutine(SetNewDialogue(NextLineDelay));
        return;
    }
    if (*sfxOpen) AudioEvents::FirePlaySfx(sfxOpen, 0);
    ProcessOutcomes();
    Close();
}

// Small talk goes straight to the last event; the outcomes belong to a UniqueConversation. Log and
// milestones are written before the cutscene, hub and completion events, so that their listeners
// find the new state.
void ConversationController::ProcessOutcomes() {
    if (const auto* story = dynamic_cast<const UniqueConversation*>(conversation.get())) {
        if (story->questToStart) {
            CommonEvents::FireQuestStart(story->questToStart, QuestMenuDelay);
        } else if (story->questToComplete) {
            CommonEvents::FireQuestComplete(story->questToComplete, story->cutsceneToStart.empty(), QuestMenuDelay);
        }
        const CardAdventureState& adventure = *App::CurCardAdventure();
        adventure.conversationLog->SetConversationComplete(conversationOwner->id, story->conversationLabel);
        if (story->milestoneToComplete != Milestones::Milestone::None) {
            adventure.milestones->SetMilestoneComplete(story->milestoneToComplete);
        }
        for (const RegionNodeData* node : story->nodesToUnlock) {
            if (!node) continue;
            // Hubs and other nodes are recorded apart, and the node's type decides which record it
            // gets.
            if (Definitions::IsA<HubData>(*node)) {
                adventure.milestones->SetHubFound(node->id);
            } else {
                adventure.milestones->SetRouteFound(node->id);
            }
        }
        if (!story->cutsceneToStart.empty()) CommonEvents::FireCutsceneStart(story->cutsceneToStart);
        if (story->travelToHub) CampEvents::FireOpenHub(story->travelToHub);
    }
    CampEvents::FireConversationComplete(conversationOwner);
}

void ConversationController::Close() {
    // Set at once, since closing takes a second and a further tap in that time would apply the
    // outcomes again.
    closing = true;
    speakerLeftView->StartRoutine(speakerLeftView->MoveAvatar(false, OpenSeconds, 0));
    speakerRightView->StartRoutine(speakerRightView->MoveAvatar(false, OpenSeconds, 0));
    // The box shuts from 0.5 to 0.75 seconds, after the portraits have left, and the overlay fades
    // until 1.0. As the last to end, the overlay destroys the controller.
    conversationContainer.ScaleYTo(0, BoxSeconds).SetDelay(OpenSeconds).SetEase(Ease::OutQuint);
    // Like any menu of the camp, the overlay has the characters look again as it goes: a conversation that opens
    // no quest menu or banner after it would otherwise leave the next one unoffered until some other menu closed.
    overlay.FadeTo(0, OpenSeconds).SetDelay(OpenSeconds).OnComplete(this, [this] {
        CommonEvents::FireCheckForNewDialogue();
        Destroy();
    });
}

}  // namespace Tessal
