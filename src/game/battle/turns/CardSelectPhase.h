#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/widgets/ScrollView.h"
#include "game/battle/turns/BattlePhase.h"

namespace Tessal {

class ActiveDeck;
class BattleCardController;
class BattleCardState;
class BattleManager;
class EnergyController;
class QuestionData;
class TutorialController;
class WeaponAbilityButton;

/// The row that a turn's hand cards are placed in.
class CardHandView : public Component {
public:
    SceneObject cardList{this, "cardList"};
};

/// The player's turn: energy refilled, five cards dealt, then one card at a time through its question, until the turn
/// is ended or the enemy falls.
class CardSelectPhase : public BattlePhase {
public:
    static constexpr int CardsPerTurn = 5;

    void Initialize();
    void StartPhase(std::shared_ptr<ActiveDeck> battleDeck);
    /// After a card's question, while the enemy lives: queued discards first, then queued draws.
    void RestartPhase(const Ref<BattleCardController>& previousCard, float delay);
    /// Discards the hand and raises OnPlayerTurnComplete, once a turn.
    void EndPlayerTurn();
    void OnEndTurnClick();
    void OnWeaponAbilitySelect();

    /// Draws no more than the piles hold, and adds them all to the hand at once.
    void DrawCards(int numCards);
    void SetCardSelectUiActive(bool active, float fadeDuration, float delay);
    void MakeCardSelectUiVisible(bool visible, float fadeDuration, float delay);
    /// Turning it off cancels an enabling that is still pending.
    void SetWeaponAbilityActive(bool active, float delay);
    void HandInFocus(bool active);

    /// A hand has been dealt this turn and not yet discarded.
    bool TurnActive() const { return turnActive; }
    /// The card lifted from the hand, or the quick-draw card, until it is put back or its question is over.
    const Ref<BattleCardController>& LiftedCard() const { return liftedCard; }
    int HandSize() const { return static_cast<int>(cardControllers.size()); }
    /// Hand cards made ahead, not yet dealt.
    int StockedCards() const { return static_cast<int>(stockedCards.size()); }

    /// The hand card's template, and those of the parts that a card makes when it first needs them: the buttons
    /// under a lifted card, and the question across a turned one.
    const std::string& CardTemplate() const { return *cardTemplate; }
    const std::string& CardChoiceTemplate() const { return *cardChoiceTemplate; }
    const std::string& CardQuestionTemplate() const { return *cardQuestionTemplate; }

    Link<EnergyController> energyController{this, "energyController"};
    Link<BattleManager> battleManager{this, "battleManager"};
    /// In slot order. The quick-draw card is never in it.
    std::vector<Ref<BattleCardController>> cardControllers;
    int numCardsToDraw = 0;
    int numCardsToDiscard = 0;

private:
    void OnCreate() override;
    void OnCardSelect(const Ref<BattleCardController>& card);
    void OnCardDeselect();
    void OnCardsDiscard(const std::vector<Ref<BattleCardController>>& cards);

    void StockCard();
    Routine Restock();
    /// A card from the stock, or a new one when it is empty, in the hand's row.
    Ref<BattleCardController> TakeCard();
    void AddCardToHand(std::shared_ptr<BattleCardState> cardState);
    void RemoveCardFromHand(const Ref<BattleCardController>& card);
    Routine ShowHand(float delay);
    void ScrollToFit(float duration, float delay);
    Routine UpdateCardListSize();
    void UpdateHandScrollRect();
    void ShowWoundTutorialIfDue();

    Setting<Sound> sfxEndTurn{this, "sfxEndTurn"};
    SceneObject uiContentContainer{this, "uiContentContainer"};
    SceneObject uiContainer{this, "uiContainer"};
    /// Hidden: what is made under it waits there to be dealt.
    SceneObject cardStock{this, "cardStock"};
    Setting<std::string> cardHandTemplate{this, "cardHandTemplate"};
    Setting<std::string> cardTemplate{this, "cardTemplate"};
    Setting<std::string> cardChoiceTemplate{this, "cardChoiceTemplate"};
    Setting<std::string> cardQuestionTemplate{this, "cardQuestionTemplate"};
    Setting<std::string> discardCardsViewTemplate{this, "discardCardsViewTemplate"};
    Button endTurnButton{this, "endTurnButton"};
    CanvasGroup combatSystemCg{this, "combatSystemCg"};
    CanvasGroup endTurnCg{this, "endTurnCg"};
    Link<WeaponAbilityButton> weaponAbilityButton{this, "weaponAbilityButton"};
    Link<TutorialController> woundTutorial{this, "woundTutorial", Need::Optional};

    std::shared_ptr<ActiveDeck> deck;
    SceneObject cardHandObj;
    SceneObject cardList;
    ScrollView handScrollRect;
    std::vector<Ref<BattleCardController>> stockedCards;
    RoutineHandle restocking;
    RoutineHandle pendingWeaponAbility;
    Ref<BattleCardController> liftedCard;
    /// The card whose question is on: its own phase discards it.
    Ref<BattleCardController> chosenCard;
    bool weaponAbilityShown = false;
    bool turnActive = false;
};

}  // namespace Tessal
