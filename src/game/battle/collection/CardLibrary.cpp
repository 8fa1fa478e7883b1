/*
 * Keeps the copies of cards that a player owns and the deck chosen from them, and saves after
 * changes to either. The library holds one record for each copy, and a new copy enters the deck as
 * the same shared record while there is room. Questions of ownership are answered from the library
 * by card id, without looking at the deck.
 */
#include "game/battle/collection/CardLibrary.h"

#include "base/Lists.h"
#include "game/battle/cards/CardData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void CardState::Fields(Archive& field) {
    field("id", id);
}

const PlayerCardData* CardState::Data() const {
    return App::assets->GetCard(id);
}

void CardDeck::Fields(Archive& field) {
    field("cards", cards);
    field("quickDrawId", quickDrawId);
}

bool CardDeck::IsFull() const {
    return Count(cards) >= MAX_DECK_SIZE;
}

// The first recipe that carries the chosen id decides. HasQuickDrawAbility is tested first, so the
// ability's id is read only where the recipe reports one.
bool CardDeck::HasQuickDrawAbility() const {
    const RecipeLootData* carrier =
        FirstOrNull(App::assets->StoryData()->recipes, [this](const RecipeLootData* recipe) {
            return recipe->HasQuickDrawAbility() && recipe->quickDrawAbility->id == quickDrawId;
        });
    return carrier && carrier->IsCrafted();
}

void CardDeck::Reset(CardStates newCards) {
    cards = std::move(newCards);
    App::save->SaveGame();
}

// The size limit is not enforced here; CardLibrary::AddCard asks IsFull beforehand.
void CardDeck::AddCard(std::shared_ptr<CardState> card) {
    cards.push_back(std::move(card));
    App::save->SaveGame();
}

void CardDeck::RemoveCard(std::shared_ptr<CardState> card) {
    RemoveFirst(cards, card);
    App::save->SaveGame();
}

void CardLibrary::Fields(Archive& field) {
    field("allCards", allCards);
    field("deck", deck);
    if (field.IsReading() && field.Claim("allCards")) filled = true;
}

void CardLibrary::Initialize() {
    // The exchange sets the flag and returns its old value, so a second call changes nothing.
    if (std::exchange(filled, true)) return;
    InitializeDeck();
    // AddCard also fills the new deck up to its limit: of 25 starting copies, the first 20 join it
    // and the last 5 are only in the library.
    for (const auto& [card, quantity] : App::assets->CurGame()->startingCards) {
        for (int copy = 0; copy < quantity; ++copy) AddCard(card->id);
    }
}

void CardLibrary::InitializeDeck() {
    deck = std::make_shared<CardDeck>();
    App::save->SaveGame();
}

std::shared_ptr<CardState> CardLibrary::AddCard(int id) {
    auto card = allCards.emplace_back(std::make_shared<CardState>(id));
    if (!deck->IsFull()) deck->AddCard(card);
    App::save->SaveGame();
    return card;
}

void CardLibrary::RemoveCard(std::shared_ptr<CardState> card) {
    RemoveFirst(allCards, card);
    deck->RemoveCard(card);
}

void CardLibrary::SetQuickDrawId(int id) {
    deck->quickDrawId = id;
    App::save->SaveGame();
}

bool CardLibrary::HasCard(int id) const {
    return Any(allCards, [id](const auto& copy) { return copy->id == id; });
}

int CardLibrary::GetNumCards(const PlayerCardData* card) const {
    return CountIf(allCards, [card](const auto& copy) { return copy->id == card->id; });
}

// Entries are counted, not distinct cards: a list that names one owned card twice gives 2.
// HasAllCards relies on this when it compares with the list's length, and holds for an empty list.
int CardLibrary::GetNumCardsOwned(const std::vector<const PlayerCardData*>& cards) const {
    return CountIf(cards, [this](const PlayerCardData* card) { return HasCard(card->id); });
}

bool CardLibrary::HasAllCards(const std::vector<const PlayerCardData*>& cards) const {
    return GetNumCardsOwned(cards) == Count(cards);
}

}  // namespace Tessal
