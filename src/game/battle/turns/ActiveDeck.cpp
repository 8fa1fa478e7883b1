/*
 * Keeps the cards of one encounter in a draw pile and a discard pile. Initialize builds fresh
 * battle states from the saved deck, and wounds are then mixed in. Cards leave from the front of
 * the draw pile and come back through the discards, which are reshuffled into a new draw pile when
 * it runs out. A drawn card is in neither pile until the caller hands it back.
 */
#include "game/battle/turns/ActiveDeck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"

namespace Tessal {
namespace {

// Outside an adventure, or without a hero in it, cards are made at level 1.
int HeroLevel() {
    const auto adventure = App::StoryState();
    return adventure && adventure->hero ? adventure->hero->Level() : 1;
}

ActiveDeck::Card MakeCard(const CardData* data) {
    return std::make_shared<BattleCardState>(data, HeroLevel(), 1.f);
}

}  // namespace

void ActiveDeck::Initialize(const CardDeck& data) {
    cardPile.clear();
    discardPile.clear();
    for (const auto& saved : data.cards) {
        const PlayerCardData* card = saved ? saved->Data() : nullptr;
        if (card) cardPile.push_back(MakeCard(card));
    }
    ShuffleCards();
}

void ActiveDeck::AddWoundCards(const std::vector<int>& ids) {
    Log::Info("Adding wound cards: {}", fmt::join(ids, ","));
    for (const int id : ids) AddToDrawPile(id);
    ShuffleCards();
}

void ActiveDeck::AddToDrawPile(int cardId) {
    const PlayerCardData* card = App::assets->GetCard(cardId);
    if (card) cardPile.push_back(MakeCard(card));
}

ActiveDeck::Card ActiveDeck::DrawCard() {
    if (cardPile.empty()) PickupDiscards();
    // Still empty after the pick-up means that both piles were, so callers must be ready for null.
    if (cardPile.empty()) return nullptr;
    Card card = cardPile.front();
    cardPile.erase(cardPile.begin());
    return card;
}

void ActiveDeck::PickupDiscards() {
    cardPile = std::move(discardPile);
    // A moved-from vector has no guaranteed content; clearing it makes sure that no card is in
    // both piles.
    discardPile.clear();
    ShuffleCards();
}

void ActiveDeck::ShuffleCards() {
    Random::Shuffle(cardPile);
}

void ActiveDeck::AddToDiscard(Card cardState) {
    if (cardState) discardPile.push_back(std::move(cardState));
}

void ActiveDeck::AddToBiggestPileAndShuffle(Card cardState) {
    if (!cardState) return;
    // With 5 discards and 3 cards to draw, the card joins the discards and nothing is shuffled.
    // With 4 and 4 it goes to the draw pile, which is then shuffled so that its place at the back
    // isn't known.
    if (Count(discardPile) > Count(cardPile)) {
        discardPile.push_back(std::move(cardState));
    } else {
        cardPile.push_back(std::move(cardState));
    }
    if (Count(cardPile) >= Count(discardPile)) ShuffleCards();
}

void ActiveDeck::AddToBiggestPileAndShuffle(const CardData* cardData) {
    if (cardData) AddToBiggestPileAndShuffle(MakeCard(cardData));
}

std::vector<ActiveDeck::Card> ActiveDeck::AllCards() const {
    std::vector<Card> all = cardPile;
    Append(all, discardPile);
    return all;
}

// Covers the two piles, so a wound that is in the hand at that moment isn't listed. Duplicates are
// kept, one id per card.
std::vector<int> ActiveDeck::WoundCardIds() const {
    std::vector<int> ids;
    for (const Card& card : AllCards()) {
        if (card->playerCardData && card->playerCardData->IsWound()) ids.push_back(card->cardData->id);
    }
    return ids;
}

}  // namespace Tessal
