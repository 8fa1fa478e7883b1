#pragma once

#include <memory>
#include <string>

#include "game/battle/hand/BaseCardController.h"

namespace Tessal {

class BaseCardView;
class CardSelectPhase;
class HandCardChoice;
class QuestionCard;
class QuestionData;
class TutorialController;

/// A card of the player's hand, or the quick-draw card. It knows whether it can be played, and carries the player's
/// choice through select, confirm or cancel, its question and its discard.
class BattleCardController : public BaseCardController {
public:
    enum class Source { Hand, Weapon };

    using BaseCardController::Initialize;
    void Initialize(std::shared_ptr<BattleCardState> state, int level, Source cardSource);

    void OnTap();
    void ConfirmCardSelect();
    void CancelCardSelect();

    void SetCardSelectPhase(Ref<CardSelectPhase> phase) { cardSelectPhase = std::move(phase); }
    void SetSlotPosition(int slot) { slotNumber = slot; }
    /// In the hand's space, from where the template puts the card.
    Vec2 GetSlotPosition(int slot) const { return {OverlappingWidth() * static_cast<float>(slot), 0}; }
    void ReshowInHand(int newSlot);
    /// Another card is lifted: this one fades and takes no taps until that one is put back.
    void StandAside();
    /// A card with another over its right side keeps its text to the part left open.
    void SetCovered(bool isCovered);
    void SlideToSlotPosition(float duration, float delay);
    void SlideOffScreen(float duration, float delay);
    /// A one-time-use card leaves the deck: it is not put on the discard pile.
    void DiscardCard(bool oneTimeUse);

    void SetQuestion(std::shared_ptr<QuestionData> questionData, bool questionInTargetLanguage,
                     const std::string& secondaryText, const std::string& context, bool enableTts);
    void SpinFlip(bool flipHorizontal);
    void HideCardForCardUse();

    // ---- What it takes to play it
    bool EnoughEnergy() const;
    bool EnoughAdrenaline() const;
    bool EnoughCards() const;
    bool NotUnplayable() const;
    bool EnoughResources() const;
    void SetCardUsable(bool usable);

    float OverlappingWidth() const { return CardWidth() * overlappingRatio; }

    Source source = Source::Hand;
    int slotNumber = 0;
    bool selected = false;
    bool covered = false;
    Ref<CardSelectPhase> cardSelectPhase;

private:
    void OnCreate() override;
    void OnCardSelect(const Ref<BattleCardController>& card);
    void OnCardDeselect(const Ref<BattleCardController>& card);
    void SelectCard();
    void ShowTooltip();
    void SetSelectionButtonsActive(bool active);
    Routine UpdateCardUsability();
    Vec2 OffScreenStartingPosition() const;
    void ShowOpenShare();

    /// Made when they are first needed, from the templates that the hand names.
    HandCardChoice& Choice();
    QuestionCard& Question();

    Link<BaseCardView> baseCardView{this, "baseCardView"};
    Button cardButton{this, "cardButton"};
    Image abilityIcon{this, "abilityIcon", Optional};
    Setting<Sound> sfxPlace{this, "sfxPlace", Sound("sfx/hand-place")};
    Setting<Sound> sfxFlip{this, "sfxFlip", Sound("sfx/hand-flip")};

    Ref<TutorialController> battleTutorial;
    /// Discarded: it fades away and takes no more taps.
    bool leaving = false;
    Ref<HandCardChoice> choice;
    Ref<QuestionCard> questionCard;
    /// What the turned card shows: its question.
    SceneObject questionFace;
};

}  // namespace Tessal
