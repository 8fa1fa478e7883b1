/*
 * Lists the cards a pack can hold, each with the number of copies in the player's library. The
 * menu sorts the pack's cards, creates a cell for each and fades them in along with itself.
 * Ownership is read once, when a cell is initialized.
 */
#include "game/battle/collection/ViewBoosterPackMenu.h"

#include "base/Sort.h"
#include "game/battle/cards/BaseCardView.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/BoosterPackData.h"

namespace Tessal {

TESSAL_COMPONENT(ViewBoosterPackCard);
TESSAL_COMPONENT(ViewBoosterPackMenu);

namespace {

constexpr float CardFadeDelay = 0.15f;
constexpr float CardFadeSeconds = 0.5f;
constexpr float MenuFadeSeconds = 0.25f;

}  // namespace

void ViewBoosterPackCard::OnCreate() {
    cardButton.OnTap(this, [this] { card->ShowTooltip(); });
}

void ViewBoosterPackCard::Initialize(const PlayerCardData* cardData) {
    const int owned = App::CurCardAdventure()->cardLibrary->GetNumCards(cardData);
    card->Initialize(cardData);
    quantityText.SetText(owned);
    self.Set("owned", owned > 0);
}

// Alpha is cleared at once because the fade waits for `delay`; otherwise the card would show
// during the wait.
void ViewBoosterPackCard::Show(float delay) {
    cg.SetAlpha(0);
    cg.FadeTo(1, CardFadeSeconds).SetDelay(delay);
}

void ViewBoosterPackMenu::OnCreate() {
    closeButton.OnTap(this, &ViewBoosterPackMenu::Close);
}

void ViewBoosterPackMenu::Initialize(const BoosterPackData* packData) {
    packName.SetText(packData->packName);
    // Sorting works on a copy, so the pack's own list keeps its order. The sort is stable: cards
    // of equal rarity stay in that order.
    std::vector<const PlayerCardData*> cards = packData->cards;
    StableSortBy(cards, [](const PlayerCardData* card) { return card->rarity; });
    for (const PlayerCardData* card : cards) {
        const auto cell = Instantiate<ViewBoosterPackCard>(cardsContainer);
        cell->Initialize(card);
        cell->Show(CardFadeDelay);
    }
    cg.SetAlpha(0);
    cg.FadeTo(1, MenuFadeSeconds);
}

void ViewBoosterPackMenu::Close() {
    AudioEvents::FirePlayBackSfx();
    // Input is cut off first, so that a second tap during the fade cannot start another close. The
    // menu is destroyed only when the fade ends.
    cg.SetInteractable(false);
    cg.FadeTo(0, MenuFadeSeconds).OnComplete(this, [this] { Destroy(); });
}

}  // namespace Tessal
