/*
 * Asks the player to pick a set number of hand cards and sends the picks out as one event.
 * Initialize fixes the number and starts a routine that adds one selectable face a frame. Taps
 * flip a flag in the face, and OnUpdate counts those flags to lock or unlock the faces and the
 * continue button. A tap on that button gathers the flagged controllers, fires the discard event,
 * then fades the view out and destroys it. The complete flag stops both the routine and a second
 * sending.
 */
#include "game/battle/hand/DiscardCardsView.h"

#include <algorithm>

#include "base/Lists.h"
#include "game/battle/cards/BaseCardView.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(CardSelectView);
TESSAL_COMPONENT(DiscardCardsView);

namespace {

constexpr float CloseDuration = 0.25f;

}  // namespace

void CardSelectView::OnCreate() {
    button.OnTap(this, &CardSelectView::ToggleSelect);
}

void CardSelectView::Initialize(Ref<BattleCardController> card) {
    cardController = std::move(card);
    baseCardView->Initialize(cardController->cardState, BaseCardView::CardSide::Front);
    // Brings the flag, the colour and the scene's "selected" value into agreement from the start,
    // whatever state the template was saved in.
    Deselect();
}

void CardSelectView::ToggleSelect() {
    if (selected) {
        Deselect();
    } else {
        Select();
    }
}

void CardSelectView::Select() {
    background.SetColor(App::Colors::CorrectPale);
    self.Set("selected", true);
    selected = true;
}

void CardSelectView::Deselect() {
    background.SetColor(App::Colors::White);
    self.Set("selected", false);
    selected = false;
}

void DiscardCardsView::OnCreate() {
    continueButton.OnTap(this, &DiscardCardsView::DiscardCards);
}

void DiscardCardsView::Initialize(const std::vector<Ref<BattleCardController>>& cardControllers, int numToDiscard,
                                  float delay) {
    // A quick-draw card may ask for more than the hand holds, and the picks could then never be complete.
    numCardsToDiscard = std::clamp(numToDiscard, 0, Count(cardControllers));
    title.SetText("Discard " + std::to_string(numCardsToDiscard) + (numCardsToDiscard == 1 ? " card" : " cards"));
    StartRoutine(MakeCards(cardControllers));
    cg.SetAlpha(0);
    FadeIn(delay);
}

// The hand is taken by value because the routine goes on after Initialize has returned, when the
// caller's list may be gone.
Routine DiscardCardsView::MakeCards(std::vector<Ref<BattleCardController>> hand) {
    for (const Ref<BattleCardController>& card : hand) {
        co_await NextFrame();
        // The picks can be sent while faces are still being made, for instance when 0 cards are
        // asked for; no face is added after that.
        if (complete) co_return;
        const Ref<CardSelectView> face = Instantiate<CardSelectView>(*cardSelectTemplate, cardParent);
        face->Initialize(card);
        cards.push_back(face);
    }
}

void DiscardCardsView::OnUpdate() {
    const int picked = CountIf(cards, [](const auto& card) { return card->selected; });
    continueButton.SetInteractable(picked == numCardsToDiscard && !complete);
    // With 2 asked and 2 picked, the unpicked faces lock while the picked ones stay tappable, so
    // that a pick can be taken back.
    for (const Ref<CardSelectView>& card : cards) card->SetInteractable(card->selected || picked < numCardsToDiscard);
}

void DiscardCardsView::DiscardCards() {
    if (complete) return;
    AudioEvents::FirePlayNextSfx();
    complete = true;
    std::vector<Ref<BattleCardController>> chosen;
    for (const Ref<CardSelectView>& card : cards) {
        if (card->selected) chosen.push_back(card->cardController);
    }
    AdventureEvents::FireCardsDiscard(chosen);
    FadeOut(CloseDuration);
    // Waits as long as the fade takes, so that the view is not gone before it has faded.
    Destroy(CloseDuration);
}

void DiscardCardsView::FadeIn(float duration) {
    cg.FadeTo(1, duration);
    self.OffsetTo(self.Offset() + Vec2{0, *moveMagnitude}, duration).SetEase(Ease::OutQuad);
    cg.SetBlocksInput(true);
}

void DiscardCardsView::FadeOut(float duration) {
    cg.SetBlocksInput(false);
    cg.FadeTo(0, duration);
    self.OffsetTo(self.Offset() - Vec2{0, *moveMagnitude}, duration).SetEase(Ease::InQuad);
}

}  // namespace Tessal
