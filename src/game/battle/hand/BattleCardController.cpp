/*
 * Runs one playable card from its entry off screen to its discard, through tapping, lifting,
 * confirming or cancelling. Cards affect each other through the AdventureEvents: lifting one makes
 * the others fade and stop taking taps, and putting it back restores those that can be paid for.
 * Two flags steer this: selected decides what a tap does and how much text shows, and leaving
 * keeps a discarded card from becoming tappable again. The choice buttons and the question are
 * built on first use from templates of cardSelectPhase, so that has to be set before either is
 * needed.
 */
#include "game/battle/hand/BattleCardController.h"

#include "base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/battle/cards/BaseCardView.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/effects/CardEffects.h"
#include "game/battle/hand/HandCardChoice.h"
#include "game/battle/turns/AdrenalineSystem.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/battle/turns/EnergyController.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/learning/questions/QuestionCard.h"
#include "game/onboarding/tutorials/TutorialController.h"

namespace Tessal {

TESSAL_COMPONENT(BattleCardController);

namespace {

constexpr float ScaleDuration = 0.25f;
constexpr float SelectedSiblingIndex = 100;
constexpr float OthersFade = 0.15f;
constexpr float SlotSlide = 0.25f;
constexpr float OffScreenSlide = 0.15f;
// Longer than OffScreenSlide, so a cancelled quick-draw card finishes its slide before it is
// destroyed.
constexpr float WeaponCancelDestroyDelay = 0.3f;
constexpr float HideForUse = 0.15f;
constexpr float DiscardFade = 0.25f;
/// On the screen, in design units.
constexpr float DescriptionSize = 40;
/// The card is edge-on then.
constexpr float HalfFlip = 0.1f;

}  // namespace

void BattleCardController::OnCreate() {
    cardButton.OnTap(this, &BattleCardController::OnTap);
    Subscribe(AdventureEvents::OnCardSelect, &BattleCardController::OnCardSelect);
    Subscribe(AdventureEvents::OnCardDeselect, &BattleCardController::OnCardDeselect);
}

HandCardChoice& BattleCardController::Choice() {
    if (!choice) {
        choice = Instantiate<HandCardChoice>(cardSelectPhase->CardChoiceTemplate(), self);
        choice->confirmButton.OnTap(this, &BattleCardController::ConfirmCardSelect);
        choice->cancelButton.OnTap(this, &BattleCardController::CancelCardSelect);
    }
    return *choice;
}

QuestionCard& BattleCardController::Question() {
    if (!questionCard) {
        // It lies across the card's face, and turns with it.
        questionCard = Instantiate<QuestionCard>(cardSelectPhase->CardQuestionTemplate(), baseCardView->self);
        // SpinFlip switches this parent on and off, not the question itself.
        questionFace = questionCard->self.Parent();
    }
    return *questionCard;
}

void BattleCardController::Initialize(std::shared_ptr<BattleCardState> state, int level, Source cardSource) {
    BaseCardController::Initialize(std::move(state), level);
    source = cardSource;
    baseCardView->Initialize(cardState, BaseCardView::CardSide::Front);
    baseCardView->SetMaxDescriptionSize(DescriptionSize);
    // Comes after the base Initialize, which sizes the card, because the starting point is
    // measured in card widths.
    self.SetScreenPosition(OffScreenStartingPosition());

    // A quick-draw card starts out usable without any check of its costs.
    if (source == Source::Weapon) {
        SetCardUsable(true);
    } else {
        StartRoutine(UpdateCardUsability());
    }

    for (const SceneObject& object : Scenes::FindAllWithTag("BattleTutorial")) {
        for (const Ref<TutorialController>& tutorial : object.GetComponentsInChildren<TutorialController>()) {
            // The search runs once, here, and the last initialized tutorial found wins; one that
            // is initialized later does not block this card's taps.
            if (tutorial->initialized) battleTutorial = tutorial;
        }
    }
}

Vec2 BattleCardController::OffScreenStartingPosition() const {
    // With a card 200 wide and a ratio of 0.6, x is -240, past the left edge.
    return {-2 * OverlappingWidth(), 0.3f * Screen::Size().y};
}

// ---- The gates

bool BattleCardController::EnoughEnergy() const {
    if (!cardSelectPhase) return false;
    return cardSelectPhase->energyController->energy >= cardState->TotalEnergyCost();
}

bool BattleCardController::EnoughAdrenaline() const {
    if (!cardSelectPhase) return false;
    const int cost = cardState->playerCardData->adrenalineUsed + cardState->adrenalineModifier;
    // A modifier can cancel the cost: 3 used with a modifier of -3 needs no adrenaline, and the
    // manager is not consulted.
    if (cost <= 0) return true;
    const Ref<BattleManager> manager = cardSelectPhase->battleManager;
    return manager && manager->adrenalineSystem && manager->adrenalineSystem->numAdrenaline >= cost;
}

bool BattleCardController::EnoughCards() const {
    const auto& discard = cardState->cardEffects->discardCardsEffect;
    if (!discard) return true;
    const int handSize = cardSelectPhase ? cardSelectPhase->HandSize() : 0;
    // The comparison is strict: discarding 2 needs a hand of at least 3. Without a phase the hand
    // counts as 0.
    return discard->numCards < handSize;
}

bool BattleCardController::NotUnplayable() const {
    return !cardState->cardEffects->unplayableCardEffect;
}

bool BattleCardController::EnoughResources() const {
    return EnoughEnergy() && EnoughAdrenaline() && EnoughCards() && NotUnplayable();
}

Routine BattleCardController::UpdateCardUsability() {
    // Waiting lets everything else set during this frame, such as cardSelectPhase or the size of
    // the hand, count in the check.
    co_await EndOfFrame();
    SetCardUsable(EnoughResources());
}

void BattleCardController::SetCardUsable(bool usable) {
    const Ref<BattleCardController> lifted = cardSelectPhase ? cardSelectPhase->LiftedCard() : nullptr;
    // While another card is lifted this one stays untappable even if it can be paid for, but its
    // tint still shows whether it is usable.
    cardButton.SetInteractable(usable && !leaving && (!lifted || lifted == this));
    const Color tint = usable ? App::Colors::White : App::Colors::disabledOpaque;
    if (abilityIcon) abilityIcon.SetColor(tint);
    baseCardView->SetTint(tint);
}

// ---- The player's choice

void BattleCardController::OnTap() {
    // Asked again at each tap, so the card responds once the tutorial is no longer initialized.
    if (battleTutorial && battleTutorial->initialized) return;
    if (selected) {
        ShowTooltip();
    } else {
        SelectCard();
    }
}

void BattleCardController::ShowTooltip() {
    const auto effects = cardState->cardEffects->AllEffectsWithCardTooltips();
    Log::Debug("Trying to open tooltip");
    if (effects.empty()) return;
    Log::Debug("Opening tooltip");
    AdventureEvents::FireOpenStatusEffectTooltip(effects);
}

void BattleCardController::SelectCard() {
    self.SetSiblingIndex(SelectedSiblingIndex);
    // Set before ShowOpenShare, which reads it to open the text to the card's full width.
    selected = true;
    ShowOpenShare();
    self.ScaleTo(selectedSize, ScaleDuration).SetEase(Ease::OutQuad);
    SlideToSelectedPosition(true);
    AdventureEvents::FireCardSelect(this);
    SetSelectionButtonsActive(true);
    // A lifted card is likely to be played: its question is made while it rises, a frame after its buttons.
    DelayFrames(1, [this] { Question(); });
}

void BattleCardController::SetSelectionButtonsActive(bool active) {
    // A card that was never lifted has nothing to hide.
    if (active || choice) Choice().Show(active);
}

void BattleCardController::OnCardSelect(const Ref<BattleCardController>& card) {
    if (card != this) StandAside();
}

void BattleCardController::StandAside() {
    cardButton.SetInteractable(false);
    cardCg.FadeTo(0, OthersFade);
}

void BattleCardController::OnCardDeselect(const Ref<BattleCardController>& /*card*/) {
    // Resources are checked anew, so a card that can't be paid for keeps the disabled button it
    // got in StandAside.
    if (!leaving && EnoughResources()) cardButton.SetInteractable(true);
    cardCg.FadeTo(1, OthersFade);
    // Undoes the raised index that SelectCard gave; on cards that were not lifted it changes
    // nothing if they are already in slot order.
    self.SetSiblingIndex(slotNumber);
}

void BattleCardController::ConfirmCardSelect() {
    // The card stays selected after confirming, so its text keeps the full width.
    SetSelectionButtonsActive(false);
    AdventureEvents::FireCardChosen(this);
}

void BattleCardController::CancelCardSelect() {
    self.ScaleTo(1, ScaleDuration).SetEase(Ease::OutQuad);
    if (source == Source::Weapon) {
        SlideOffScreen(OffScreenSlide, 0);
        // The quick-draw card has no slot to return to, so cancelling removes it for good.
        Destroy(WeaponCancelDestroyDelay);
    } else {
        SlideToSlotPosition(SlotSlide, 0);
        selected = false;
        ShowOpenShare();
    }
    SetSelectionButtonsActive(false);
    // Tells the cards that stood aside to come back; the handler ignores which card was put down.
    AdventureEvents::FireCardDeselect(this);
}

// ---- In the hand

void BattleCardController::ReshowInHand(int newSlot) {
    slotNumber = newSlot;
    // Zero duration and delay place the card at once, without a slide or a sound.
    SlideToSlotPosition(0, 0);
    StartRoutine(UpdateCardUsability());
    cardCg.FadeTo(1, OthersFade);
}

void BattleCardController::SetCovered(bool isCovered) {
    covered = isCovered;
    ShowOpenShare();
}

void BattleCardController::ShowOpenShare() {
    // A covered card at the default ratio of 0.6 keeps its text to the left 60 percent; lifting it
    // gives 1.
    self.Set("openShare", covered && !selected ? overlappingRatio : 1.f);
}

void BattleCardController::SlideToSlotPosition(float duration, float delay) {
    const Vec2 slot = GetSlotPosition(slotNumber);
    if (duration <= 0 && delay <= 0) {
        // A slide still running would otherwise go on moving the card away from the offset set
        // next.
        self.KillTweens();
        self.SetOffset(slot);
        return;
    }
    // Slots are offsets in the hand's space, while SlideOffScreen aims at a point on the screen.
    self.OffsetTo(slot, duration).SetDelay(delay).SetEase(Ease::OutQuad);
    // The sound gets the same delay as the slide, so the two start together.
    if (duration > 0) AudioEvents::FirePlaySfx(sfxPlace, delay);
}

void BattleCardController::SlideOffScreen(float duration, float delay) {
    self.MoveTo(OffScreenStartingPosition(), duration).SetDelay(delay).SetEase(Ease::OutQuad);
    if (duration > 0) AudioEvents::FirePlaySfx(sfxPlace, delay);
}

void BattleCardController::DiscardCard(bool oneTimeUse) {
    Log::Debug("Discard card: {}", cardState->cardData->cardName);
    // Set before the fade, because a deselect or a usability update during it would otherwise
    // enable the button again.
    leaving = true;
    cardButton.SetInteractable(false);
    SetSelectionButtonsActive(false);
    cardCg.FadeTo(0, DiscardFade).OnComplete(this, [this, oneTimeUse] {
        // Fired after the fade but before Destroy, so listeners still receive a live card.
        if (!oneTimeUse && source != Source::Weapon) AdventureEvents::FireCardDiscard(this);
        Destroy();
    });
}

// ---- The question

void BattleCardController::SetQuestion(std::shared_ptr<QuestionData> questionData, bool questionInTargetLanguage,
                                       const std::string& secondaryText, const std::string& context, bool enableTts) {
    // Question() builds the question card here if the lift has not done so yet.
    Question().SetQuestion(std::move(questionData), questionInTargetLanguage, secondaryText, context, enableTts,
                           QuestionCard::Type::BattleCard);
}

void BattleCardController::SpinFlip(bool flipHorizontal) {
    baseCardView->SpinFlip(flipHorizontal);
    AudioEvents::FirePlaySfx(sfxFlip, 0);
    // Made before the delayed step, so that questionFace exists when the card is edge-on.
    if (flipHorizontal) Question();
    DelaySeconds(HalfFlip, [this, flipHorizontal] {
        // Empty when the card is turned back without ever having had a question.
        if (questionFace) questionFace.SetActive(flipHorizontal);
    });
}

void BattleCardController::HideCardForCardUse() {
    // Only the opacity changes: the card keeps its place and its state.
    cardCg.FadeTo(0, HideForUse);
}

}  // namespace Tessal
