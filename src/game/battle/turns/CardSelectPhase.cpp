/*
 * Runs the player's half of a turn, from dealing a hand to discarding what is left of it.
 * StartPhase opens the turn and EndPlayerTurn closes it; in between, RestartPhase brings the hand
 * back after a card, by way of the discard view when discards are queued, and ShowHand then makes
 * the queued draws. AdventureEvents drive the steps between, setting liftedCard and chosenCard and
 * adding to the two queued counts. turnActive is the shared guard: a delayed step that wakes after
 * the turn has ended leaves the hand hidden. Hand cards come from a stock made ahead of the deal.
 */
#include "game/battle/turns/CardSelectPhase.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/battle/hand/DiscardCardsView.h"
#include "game/battle/hand/WeaponAbilityButton.h"
#include "game/battle/turns/ActiveDeck.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/EnergyController.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/onboarding/tutorials/TutorialController.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/QuickDrawAbility.h"

namespace Tessal {
namespace {

constexpr float SlotSlide = 0.25f;
constexpr float SlotStagger = 0.1f;
constexpr float PanelFade = 0.15f;

}  // namespace

TESSAL_COMPONENT(CardHandView);
TESSAL_COMPONENT(CardSelectPhase);

void CardSelectPhase::OnCreate() {
    Subscribe(AdventureEvents::OnCardSelect, &CardSelectPhase::OnCardSelect);
    Subscribe(AdventureEvents::OnCardDeselect, &CardSelectPhase::OnCardDeselect);
    Subscribe(AdventureEvents::OnCardChosen, [this](const Ref<BattleCardController>& card) { chosenCard = card; });
    Subscribe(EduEvents::OnQuestionAnswered, [this] { HandInFocus(true); });
    // Requests add up until ShowHand next runs: events for 1 and 2 cards leave 3 to draw in one
    // go.
    Subscribe(AdventureEvents::OnQueueDrawCards, [this](int numCards) { numCardsToDraw += numCards; });
    Subscribe(AdventureEvents::OnQueueDiscardCards, [this](int numCards) { numCardsToDiscard += numCards; });
    Subscribe(AdventureEvents::OnCardsDiscard, &CardSelectPhase::OnCardsDiscard);
    endTurnButton.OnTap(this, &CardSelectPhase::OnEndTurnClick);
    weaponAbilityButton->button.OnTap(this, &CardSelectPhase::OnWeaponAbilitySelect);
    // Zero fade and delay, so the controls start out hidden and stay so until StartPhase shows
    // them.
    MakeCardSelectUiVisible(false, 0, 0);
    endTurnButton.SetInteractable(false);
}

void CardSelectPhase::Initialize() {
    const auto adventure = App::StoryState();
    const int quickDrawId = adventure ? adventure->cardLibrary->deck->quickDrawId : -1;
    // Null when no ability has this id, which then counts as locked: the button is hidden and
    // never initialized with a null ability.
    const QuickDrawAbility* ability =
        FirstOrNull(App::assets->StoryData()->quickDrawAbilities,
                    [&](const QuickDrawAbility* each) { return each->id == quickDrawId; });
    const bool unlocked = ability && ability->IsUnlocked();
    Log::Info("Quick draw: ID: {}, Unlocked? {}", quickDrawId, unlocked);
    weaponAbilityShown = unlocked;
    weaponAbilityButton->self.SetActive(unlocked);
    if (unlocked) weaponAbilityButton->Initialize(ability);
    // A hand's cards are made under the battle's cover, and each dealt hand's again in the frames after it.
    while (Count(stockedCards) < CardsPerTurn) StockCard();
}

void CardSelectPhase::StartPhase(std::shared_ptr<ActiveDeck> battleDeck) {
    deck = std::move(battleDeck);
    cardControllers.clear();
    turnActive = true;

    // Each turn gets its own row, so cardList and the scroll view have to be looked up again
    // before DrawCards, which places cards in the one and scrolls the other.
    cardHandObj = Instantiate(*cardHandTemplate, uiContainer);
    cardList = cardHandObj.GetComponent<CardHandView>()->cardList;
    UpdateHandScrollRect();

    energyController->StartTurn();
    DrawCards(CardsPerTurn);
    if (weaponAbilityShown) weaponAbilityButton->DecrementCooldown();
    SetCardSelectUiActive(true, PanelFade, 0.6f);
    HandInFocus(true);
    SetWeaponAbilityActive(true, 1.5f);
}

void CardSelectPhase::DrawCards(int numCards) {
    for (int i = 0; i < numCards; ++i) {
        std::shared_ptr<BattleCardState> card = deck->DrawCard();
        // A null card means that nothing is left to draw, so a deal of 5 with 3 cards available
        // adds 3 and stops.
        if (!card) break;
        AddCardToHand(std::move(card));
    }

    const auto all = deck->AllCards();
    // AllCards leaves out the hand, so the hand is added to get the full total.
    Log::Info("Total cards in deck + discard + hand: {}", Count(all) + HandSize());
    std::vector<std::string> names;
    for (const auto& card : all) names.push_back(card->cardData->cardName);
    Log::Info("Cards in deck + discard: {}", Strings::Join(names, ","));
    // Checked once the whole draw is in the hand, so a wound in any slot is found.
    ShowWoundTutorialIfDue();
    // A Restock already under way reads the count anew each frame and so also replaces what this
    // deal took; a second one beside it would make two cards in a frame.
    if (!restocking.IsRunning()) restocking = StartRoutine(Restock());
}

void CardSelectPhase::StockCard() {
    stockedCards.push_back(Instantiate<BattleCardController>(*cardTemplate, cardStock));
}

Routine CardSelectPhase::Restock() {
    // One a frame, after the frame that dealt them: making a card costs more than the rest of a frame.
    while (Count(stockedCards) < CardsPerTurn) {
        co_await NextFrame();
        StockCard();
    }
}

Ref<BattleCardController> CardSelectPhase::TakeCard() {
    // A draw can outrun the stock: with 5 stocked, a draw of 7 takes those and makes the last two
    // on the spot.
    if (stockedCards.empty()) return Instantiate<BattleCardController>(*cardTemplate, cardList);
    const Ref<BattleCardController> card = stockedCards.front();
    stockedCards.erase(stockedCards.begin());
    // Out of the hidden stock, its components start.
    card->self.SetParent(cardList);
    return card;
}

void CardSelectPhase::ShowWoundTutorialIfDue() {
    const auto adventure = App::StoryState();
    if (!adventure || !woundTutorial) return;
    if (adventure->milestones->IsMilestoneComplete(Milestones::Milestone::WoundTutorialComplete)) return;
    const bool woundInHand = Any(cardControllers, [](const Ref<BattleCardController>& card) {
        // playerCardData can be null, so it is tested before the wound check.
        return card->cardState->playerCardData && card->cardState->playerCardData->IsWound();
    });
    if (!woundInHand || !woundTutorial->ShouldBeShown()) return;
    woundTutorial->Initialize();
    woundTutorial->Show(1);
}

void CardSelectPhase::AddCardToHand(std::shared_ptr<BattleCardState> cardState) {
    // Read before the card is added, so it is the zero-based place at the end of the row: a hand
    // of 3 gives slot 3.
    const int slot = Count(cardControllers);
    const Ref<BattleCardController> card = TakeCard();
    cardControllers.push_back(card);
    card->Initialize(std::move(cardState), App::AdventurerLevel(), BattleCardController::Source::Hand);
    card->SetCardSelectPhase(this);
    card->SetSlotPosition(slot);
    // Cards arrive one after another: slot 0 slides at once, slot 4 waits 0.4 seconds and is in
    // place at 0.65.
    const float delay = SlotStagger * static_cast<float>(slot);
    card->SlideToSlotPosition(SlotSlide, delay);
    ScrollToFit(SlotSlide, delay);
    StartRoutine(UpdateCardListSize());
}

void CardSelectPhase::RemoveCardFromHand(const Ref<BattleCardController>& card) {
    // The quick-draw card is never in the list, so removing it changes nothing and needs no
    // resize.
    if (!RemoveFirst(cardControllers, card)) return;
    StartRoutine(UpdateCardListSize());
}

void CardSelectPhase::ScrollToFit(float duration, float delay) {
    if (!handScrollRect) return;
    // Chosen from the hand size at the time of the call. With a MaxScroll of 200, up to five cards
    // scroll to 70 and six or more to the far end at 200.
    const float place = HandSize() < 6 ? 0.35f : 1.f;
    // The lambda holds its own copy and tests it again, because the row may be destroyed, or
    // handScrollRect pointed at another, before the delay is over.
    const ScrollView scroll = handScrollRect;
    DelaySeconds(delay + 0.15f, [scroll, place, duration] {
        if (scroll) scroll.ScrollTo(place * scroll.MaxScroll(), duration);
    });
}

Routine CardSelectPhase::UpdateCardListSize() {
    // Waiting for the end of the frame lets every card added in this frame count. Several of these
    // may be running after one deal, which is harmless, since each works the width out from the
    // whole hand.
    co_await EndOfFrame();
    if (!cardList) co_return;
    if (cardControllers.empty()) {
        cardList.SetWidth(0);
        co_return;
    }
    // Each card but the last is partly covered by its right-hand neighbour.
    for (int slot = 0; slot < Count(cardControllers); ++slot) {
        cardControllers[slot]->SetCovered(slot + 1 < Count(cardControllers));
    }
    const Ref<BattleCardController>& first = cardControllers.front();
    // One full card plus one overlap step for each further card: with a width of 200 and a step of
    // 120, five cards need 200 + 4 * 120 = 680.
    cardList.SetWidth(first->CardWidth() + first->OverlappingWidth() * static_cast<float>(Count(cardControllers) - 1));
}

void CardSelectPhase::UpdateHandScrollRect() {
    const SceneObject hand = Scenes::FindWithTag("CardHand");
    handScrollRect = hand ? hand.As<ScrollView>() : ScrollView();
}

void CardSelectPhase::RestartPhase(const Ref<BattleCardController>& previousCard, float delay) {
    liftedCard = {};
    chosenCard = {};
    RemoveCardFromHand(previousCard);
    // Quick-draw cards and draws carried over from an earlier enemy can queue more discards than the hand holds.
    const int discards = std::min(numCardsToDiscard, Count(cardControllers));
    numCardsToDiscard = 0;
    if (discards < 1) {
        StartRoutine(ShowHand(delay));
        return;
    }
    Instantiate<DiscardCardsView>(*discardCardsViewTemplate, uiContentContainer)
        ->Initialize(cardControllers, discards, delay);
    // Changes visibility only. The end turn button is made interactable later, by ShowHand, once
    // OnCardsDiscard has taken the chosen cards out.
    MakeCardSelectUiVisible(true, 0.25f, delay);
}

void CardSelectPhase::OnCardsDiscard(const std::vector<Ref<BattleCardController>>& cards) {
    for (const auto& card : cards) {
        if (!card) continue;
        RemoveCardFromHand(card);
        const bool wound = card->cardState->playerCardData && card->cardState->playerCardData->IsWound();
        card->DiscardCard(wound);
    }
    StartRoutine(ShowHand(0.5f));
}

Routine CardSelectPhase::ShowHand(float delay) {
    co_await Seconds(delay);
    // The turn may have ended during the wait, and its hand must not come back.
    if (!turnActive) co_return;
    UpdateHandScrollRect();
    // Renumbering closes the gaps that removed cards left, so slots 0, 1, 3 become 0, 1, 2. It has
    // to come before the draws, which take the next slot from the hand's size.
    for (int i = 0; i < Count(cardControllers); ++i) cardControllers[i]->ReshowInHand(i);
    SetCardSelectUiActive(true, PanelFade, 0);
    if (numCardsToDraw > 0) {
        // Zeroed before drawing, so these draws are made once and later requests start a new
        // count.
        const int draws = std::exchange(numCardsToDraw, 0);
        DrawCards(draws);
    }
    SetWeaponAbilityActive(true, 0.5f);
}

void CardSelectPhase::OnCardSelect(const Ref<BattleCardController>& card) {
    liftedCard = card;
    SetCardSelectUiActive(false, PanelFade, 0);
    SetWeaponAbilityActive(false, 0);
    HandInFocus(false);
}

void CardSelectPhase::OnCardDeselect() {
    liftedCard = {};
    SetCardSelectUiActive(true, PanelFade, 0);
    SetWeaponAbilityActive(true, 0);
    HandInFocus(true);
}

void CardSelectPhase::OnEndTurnClick() {
    EndPlayerTurn();
    AudioEvents::FirePlaySfx(sfxEndTurn, 0);
}

void CardSelectPhase::EndPlayerTurn() {
    // Only the first call in a turn gets past this, so a second tap neither discards again nor
    // raises the completion event twice.
    if (!std::exchange(turnActive, false)) return;
    // A card lifted but not yet played goes back to the deck with the rest, and takes its dimming with it.
    if (liftedCard && liftedCard != chosenCard) AdventureEvents::FireToggleOverlay(false);
    for (const auto& card : cardControllers) {
        // The chosen card is left alone, because its own phase discards it.
        if (card && card != chosenCard) card->DiscardCard(false);
    }
    liftedCard = {};
    chosenCard = {};
    cardControllers.clear();
    SetCardSelectUiActive(false, PanelFade, 0);
    SetWeaponAbilityActive(false, 0);
    if (cardHandObj) cardHandObj.Destroy(0.5f);
    // Raised last, so that listeners find the hand empty and the turn already inactive.
    AdventureEvents::FirePlayerTurnComplete();
}

void CardSelectPhase::OnWeaponAbilitySelect() {
    if (!turnActive) return;
    // Made directly and kept out of cardControllers, so it uses up no stocked card, takes no slot
    // and does not count towards the hand size.
    const Ref<BattleCardController> card = Instantiate<BattleCardController>(*cardTemplate, cardList);
    card->Initialize(weaponAbilityButton->cardState, App::AdventurerLevel(), BattleCardController::Source::Weapon);
    // It makes its buttons and its question from the hand's templates.
    card->SetCardSelectPhase(this);
    card->OnTap();
}

void CardSelectPhase::SetCardSelectUiActive(bool active, float fadeDuration, float delay) {
    endTurnButton.SetInteractable(active);
    MakeCardSelectUiVisible(active, fadeDuration, delay);
}

void CardSelectPhase::MakeCardSelectUiVisible(bool visible, float fadeDuration, float delay) {
    const float alpha = visible ? 1.f : 0.f;
    endTurnCg.FadeTo(alpha, fadeDuration).SetDelay(delay);
    energyController->Fade(alpha, fadeDuration, delay);
    combatSystemCg.FadeTo(alpha, fadeDuration).SetDelay(delay);
    // Raised at once, while the fades above wait for their delay.
    AdventureEvents::FireCombatSystemVisible(visible);
}

void CardSelectPhase::SetWeaponAbilityActive(bool active, float delay) {
    // Stopped before anything else, so an older enabling cannot land after a newer call.
    // StartPhase asks for 1.5 seconds; a card lifted after 1 second cancels that.
    pendingWeaponAbility.Stop();
    if (!weaponAbilityShown) return;
    if (!active || delay <= 0) {
        weaponAbilityButton->OnHandStateChange(active && turnActive);
        return;
    }
    // turnActive is read when the delay is over, so a turn that ended meanwhile leaves the button
    // off.
    pendingWeaponAbility = DelaySeconds(delay, [this] { weaponAbilityButton->OnHandStateChange(turnActive); });
}

void CardSelectPhase::HandInFocus(bool active) {
    if (handScrollRect) handScrollRect.SetDraggable(active);
}

}  // namespace Tessal
