/*
 * Carries requests and news between the platform shell, its pages and the running game, so that
 * none of them has to hold the others. A static Fire method raises the event of the same name with
 * its arguments unchanged, and the static inline events exist once for the whole program. Some
 * events ask for something to be done and others report that it has been done, so a sender must
 * pick the right one of a pair. Nothing is stored or filtered here: counts, repeats and the state
 * behind an event without arguments belong to senders and handlers.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "game/core/Forward.h"

namespace Tessal {

/// The platform shell around the games.
class PlatformEvents {
public:
    // ---- Games and the shell

    static inline Event<const GameData*> OnSelectGame;
    static void FireSelectGame(const GameData* selectedGame) { OnSelectGame.Raise(selectedGame); }

    /// Over the running game.
    static inline Event<> OnOpenPlatform;
    // TitleEvents has an event of the same name. The two are separate objects, so a handler added
    // to one does not hear the other.
    static void FireOpenPlatform() { OnOpenPlatform.Raise(); }

    /// The shell has begun to fade out.
    static inline Event<> OnReturnToGame;
    // The shell is still partly visible at this point, so handlers must not rely on its being
    // gone.
    static void FireReturnToGame() { OnReturnToGame.Raise(); }

    static inline Event<> OnClosePlatformFromGame;
    static void FireClosePlatformFromGame() { OnClosePlatformFromGame.Raise(); }

    // Carries the wanted state rather than a toggle, so one event serves both to show and to hide
    // the screen.
    static inline Event<bool> OnSetLoadingScreen;
    static void FireSetLoadingScreen(bool visible) { OnSetLoadingScreen.Raise(visible); }

    // ---- Pages and the walkthrough

    static inline Event<PlatformPageKind> OnOpenPage;
    static void FireOpenPage(PlatformPageKind page) { OnOpenPage.Raise(page); }

    // Carries the page object itself, where OnOpenPage names only the kind of page that is wanted.
    static inline Event<Ref<PlatformPage>> OnPageOpened;
    static void FirePageOpened(const Ref<PlatformPage>& page) { OnPageOpened.Raise(page); }

    /// The shell counts these, so each needs its OnFullScreenPageClosed.
    static inline Event<> OnFullScreenPageOpened;
    static void FireFullScreenPageOpened() { OnFullScreenPageOpened.Raise(); }

    static inline Event<> OnFullScreenPageClosed;
    // Must balance the opening calls one for one: after two openings and one closing, the count
    // stands at one. This call does not raise OnAllFullScreenPagesClosed, which has its own
    // method.
    static void FireFullScreenPageClosed() { OnFullScreenPageClosed.Raise(); }

    static inline Event<> OnAllFullScreenPagesClosed;
    static void FireAllFullScreenPagesClosed() { OnAllFullScreenPagesClosed.Raise(); }

    static inline Event<std::string, std::string> OnWalkthroughSlide;
    // Both tags are strings, so swapping them would still compile. The walkthrough comes first,
    // then the slide.
    static void FireWalkthroughSlide(const std::string& walkthroughTag, const std::string& slideTag) {
        OnWalkthroughSlide.Raise(walkthroughTag, slideTag);
    }

    static inline Event<std::string> OnWalkthroughComplete;
    static void FireWalkthroughComplete(const std::string& walkthroughTag) {
        OnWalkthroughComplete.Raise(walkthroughTag);
    }

    static inline Event<bool> OnSetAvatarVisible;
    static void FireSetAvatarVisible(bool visible) { OnSetAvatarVisible.Raise(visible); }

    // ---- Language

    static inline Event<> OnLanguageChangeComplete;
    static void FireLanguageChangeComplete() { OnLanguageChangeComplete.Raise(); }

    static inline Event<> OnLanguageFocusChange;
    static void FireLanguageFocusChange() { OnLanguageFocusChange.Raise(); }

    static inline Event<> OnOpenNewLanguageSlideshow;
    static void FireOpenNewLanguageSlideshow() { OnOpenNewLanguageSlideshow.Raise(); }

    // ---- Profile, challenges and referrals

    static inline Event<bool> OnOpenSetNickname;
    // True takes the cancel button away, so pass false where the player may back out.
    static void FireOpenSetNickname(bool hideCancel) { OnOpenSetNickname.Raise(hideCancel); }

    static inline Event<> OnNicknameUpdated;
    static void FireNicknameUpdated() { OnNicknameUpdated.Raise(); }

    static inline Event<std::shared_ptr<ChallengeData>> OnChallengeDataLoaded;
    static void FireChallengeDataLoaded(const std::shared_ptr<ChallengeData>& data) {
        OnChallengeDataLoaded.Raise(data);
    }

    static inline Event<> OnOpenChallengeRanks;
    static void FireOpenChallengeRanks() { OnOpenChallengeRanks.Raise(); }

    static inline Event<std::string> OnOpenPlayerCardWithId;
    // Takes the same argument as FireOpenPlayerCardInGame but raises a different event, so a
    // mix-up compiles and reaches the wrong handlers.
    static void FireOpenPlayerCardWithId(const std::string& id) { OnOpenPlayerCardWithId.Raise(id); }

    static inline Event<std::string> OnOpenPlayerCardInGame;
    static void FireOpenPlayerCardInGame(const std::string& id) { OnOpenPlayerCardInGame.Raise(id); }

    static inline Event<> OnOpenReferrals;
    static void FireOpenReferrals() { OnOpenReferrals.Raise(); }

    /// Only the first time.
    static inline Event<std::string> OnMilestoneComplete;
    // Repeats are not filtered here, so the caller has to know whether the milestone was reached
    // before.
    static void FireMilestoneComplete(const std::string& milestone) { OnMilestoneComplete.Raise(milestone); }

    // ---- The avatar customizer

    static inline Event<bool> OnOpenAvatarCustomization;
    static void FireOpenAvatarCustomization(bool followWithGearCustomization) {
        OnOpenAvatarCustomization.Raise(followWithGearCustomization);
    }

    static inline Event<> OnAvatarCustomizationComplete;
    static void FireAvatarCustomizationComplete() { OnAvatarCustomizationComplete.Raise(); }

    static inline Event<> OnAvatarCustomizationBack;
    static void FireAvatarCustomizationBack() { OnAvatarCustomizationBack.Raise(); }

    static inline Event<CustomizerSection> OnOpenCustomizerSection;
    static void FireOpenCustomizerSection(CustomizerSection section) { OnOpenCustomizerSection.Raise(section); }

    // Does not name the section, so a handler that needs it must remember it from
    // OnOpenCustomizerSection.
    static inline Event<> OnCloseCustomizerSection;
    static void FireCloseCustomizerSection() { OnCloseCustomizerSection.Raise(); }

    /// The avatar's record already holds the change.
    static inline Event<> OnRefreshAvatar;
    // Update the record before calling this, because handlers get no arguments and have only the
    // record to go by.
    static void FireRefreshAvatar() { OnRefreshAvatar.Raise(); }

    // ---- The store and training

    static inline Event<std::shared_ptr<StoreItemInstance>> OnStoreSelectionClick;
    // The item is shared and not const, so a change made by one handler is seen by everyone else
    // who holds it.
    static void FireStoreSelectionClick(const std::shared_ptr<StoreItemInstance>& itemData) {
        OnStoreSelectionClick.Raise(itemData);
    }

    static inline Event<std::shared_ptr<StoreItemInstance>> OnStorePurchaseComplete;
    static void FireStorePurchaseComplete(const std::shared_ptr<StoreItemInstance>& itemData) {
        OnStorePurchaseComplete.Raise(itemData);
    }

    // No amount travels with it, so handlers must read the current figure themselves.
    static inline Event<> OnLudosUpdated;
    static void FireLudosUpdated() { OnLudosUpdated.Raise(); }

    /// The inventory record was read again or gained gear: what the account owns may have changed.
    static inline Event<> OnInventoryUpdated;
    // Handlers cannot tell a fresh read from gained gear, so they should recheck whatever depends
    // on ownership.
    static void FireInventoryUpdated() { OnInventoryUpdated.Raise(); }

    // What the training game reports back goes through ChampionsEvents, not through this class.
    static inline Event<> OnStartTraining;
    static void FireStartTraining() { OnStartTraining.Raise(); }
};

}  // namespace Tessal
