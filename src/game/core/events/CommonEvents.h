#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "game/core/Forward.h"

namespace Tessal {

/// Primary confirms and Secondary cancels. Both is only a choice of which to show.
enum class NoticeButton { Primary, Secondary, Both };

/// What several games, scenes or subsystems share.
class CommonEvents {
public:
    // ---- Scenes, loading and the clock

    static inline Event<float> OnSceneOverlayFadeIn;
    static void FireSceneOverlayFadeIn(float value) { OnSceneOverlayFadeIn.Raise(value); }

    static inline Event<float> OnSceneOverlayFadeOut;
    static void FireSceneOverlayFadeOut(float value) { OnSceneOverlayFadeOut.Raise(value); }

    /// Something that the game cannot do without has failed for good.
    static inline Event<> OnRequiredDownloadFail;
    static void FireRequiredDownloadFail() { OnRequiredDownloadFail.Raise(); }

    /// Not for an asset that came from the cache.
    static inline Event<> OnAddressableAssetLoaded;
    static void FireAddressableAssetLoaded() { OnAddressableAssetLoaded.Raise(); }

    /// While a player is signed in.
    static inline Event<> OnMinutePassed;
    static void FireMinutePassed() { OnMinutePassed.Raise(); }

    // ---- Controls and dialogs

    /// `silent` is true when code selected it.
    static inline Event<Ref<RadioButton>, bool> OnRadioButtonSelect;
    static void FireRadioButtonSelect(const Ref<RadioButton>& button, bool silent) {
        OnRadioButtonSelect.Raise(button, silent);
    }

    static inline Event<std::string, NoticeButton> OnNoticeButtonSelect;
    static void FireNoticeButtonSelect(const std::string& noticeId, NoticeButton selectedButton) {
        OnNoticeButtonSelect.Raise(noticeId, selectedButton);
    }

    static inline Event<std::string> OnCloseButtonPressed;
    static void FireCloseButtonPressed(const std::string& id) { OnCloseButtonPressed.Raise(id); }

    static inline Event<> OnFormCancel;
    static void FireFormCancel() { OnFormCancel.Raise(); }

    static inline Event<bool> OnSetInputBlock;
    static void FireSetInputBlock(bool blocked) { OnSetInputBlock.Raise(blocked); }

    // ---- Story, quests, cutscenes and the route map

    /// Not for a silent banner, nor for one that a cutscene follows.
    static inline Event<> OnBannerScreenEnd;
    static void FireBannerScreenEnd() { OnBannerScreenEnd.Raise(); }

    static inline Event<> OnCheckForNewDialogue;
    static void FireCheckForNewDialogue() { OnCheckForNewDialogue.Raise(); }

    static inline Event<const QuestData*, float> OnQuestStart;
    static void FireQuestStart(const QuestData* questData, float delay) { OnQuestStart.Raise(questData, delay); }

    /// The player closed the menu of a quest that has just started.
    static inline Event<const QuestData*> OnQuestAccepted;
    static void FireQuestAccepted(const QuestData* data) { OnQuestAccepted.Raise(data); }

    static inline Event<const QuestData*, bool, float> OnQuestComplete;
    static void FireQuestComplete(const QuestData* questData, bool playSound, float delay) {
        OnQuestComplete.Raise(questData, playSound, delay);
    }

    static inline Event<> OnFireLastQuestComplete;
    static void FireLastQuestComplete() { OnFireLastQuestComplete.Raise(); }

    /// By the name of its template.
    static inline Event<std::string> OnCutsceneStart;
    static void FireCutsceneStart(const std::string& cutscene) { OnCutsceneStart.Raise(cutscene); }

    static inline Event<> OnCutsceneComplete;
    static void FireCutsceneComplete() { OnCutsceneComplete.Raise(); }

    /// One second after its end.
    static inline Event<> OnCutsceneFadeToBlack;
    static void FireCutsceneFadeToBlack() { OnCutsceneFadeToBlack.Raise(); }

    /// Three seconds after its end.
    static inline Event<> OnCutsceneDestroyed;
    static void FireCutsceneDestroyed() { OnCutsceneDestroyed.Raise(); }

    /// Follows MapEvents::OnNodeComplete for a story event.
    static inline Event<> OnEventComplete;
    static void FireEventComplete() { OnEventComplete.Raise(); }

    static inline Event<> OnHealthUpdate;
    static void FireHealthUpdate() { OnHealthUpdate.Raise(); }

    static inline Event<> OnReadyForToasts;
    static void FireReadyForToasts() { OnReadyForToasts.Raise(); }

    // ---- Learning

    static inline Event<std::shared_ptr<FlashCardData>> OnFlashCardCompleted;
    static void FireFlashCardCompleted(const std::shared_ptr<FlashCardData>& cardData) {
        OnFlashCardCompleted.Raise(cardData);
    }

    static inline Event<> OnCurriculumLoadComplete;
    static void FireCurriculumLoadComplete() { OnCurriculumLoadComplete.Raise(); }

    static inline Event<int> OnPlayQuestionTts;
    static void FirePlayQuestionTts(int questionId) { OnPlayQuestionTts.Raise(questionId); }

    static inline Event<int> OnTtsLoaded;
    static void FireTtsLoaded(int questionId) { OnTtsLoaded.Raise(questionId); }

    static inline Event<int> OnOpenQuestionError;
    static void FireOpenQuestionError(int questionId) { OnOpenQuestionError.Raise(questionId); }

    // ---- Tutorials and slideshows

    static inline Event<> OnTutorialNext;
    static void FireTutorialNext() { OnTutorialNext.Raise(); }

    static inline Event<> OnEndTutorial;
    static void FireEndTutorial() { OnEndTutorial.Raise(); }

    static inline Event<> OnSlideshowComplete;
    static void FireSlideshowComplete() { OnSlideshowComplete.Raise(); }

    /// It was left backwards from its first slide.
    static inline Event<> OnSlideshowExited;
    static void FireSlideshowExited() { OnSlideshowExited.Raise(); }

    // ---- Cosmetics and referrals

    /// The avatar's record already holds it.
    static inline Event<> OnCosmeticEquipped;
    static void FireCosmeticEquipped() { OnCosmeticEquipped.Raise(); }

    static inline Event<> OnReferralsLoaded;
    static void FireReferralsLoaded() { OnReferralsLoaded.Raise(); }

    // ---- Developer tools

    /// Every open list scrolls to its far end.
    static inline Event<float> OnStartAutoScroll;
    static void FireStartAutoScroll(float delay) { OnStartAutoScroll.Raise(delay); }

    static inline Event<> OnTriggerLevelUp;
    static void FireTriggerLevelUp() { OnTriggerLevelUp.Raise(); }

    static inline Event<> OnTriggerStoryCompleteScreen;
    static void FireTriggerStoryCompleteScreen() { OnTriggerStoryCompleteScreen.Raise(); }
};

}  // namespace Tessal
