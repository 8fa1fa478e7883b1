#pragma once

#include <memory>
#include <vector>

namespace Tessal {

class Archive;
class PlayerCardData;

/// One owned copy of a card.
class CardState {
public:
    CardState() = default;
    explicit CardState(int id) : id(id) {}

    void Fields(Archive& field);
    /// Null when no card has this id.
    const PlayerCardData* Data() const;

    int id = 0;
};

using CardStates = std::vector<std::shared_ptr<CardState>>;

/// The copies that go into battle. After a load they are other records than the library's: compare them by id.
class CardDeck {
public:
    static constexpr int MAX_DECK_SIZE = 20;
    static constexpr int MIN_DECK_SIZE = 15;

    void Fields(Archive& field);
    void InitializeFile() { cards.clear(); }

    bool IsFull() const;
    /// Whether the gear that carries the chosen ability has been crafted.
    bool HasQuickDrawAbility() const;

    /// Each of these queues a save.
    void Reset(CardStates newCards);
    void AddCard(std::shared_ptr<CardState> card);
    void RemoveCard(std::shared_ptr<CardState> card);

    CardStates cards;
    int quickDrawId = 0;
};

/// Every copy that the player owns, and the deck. Every change queues a save.
class CardLibrary {
public:
    void Fields(Archive& field);
    /// Hands out the starting cards, unless the library was loaded or has had them.
    void Initialize();
    void InitializeDeck();

    /// It joins the deck too, if there is room.
    std::shared_ptr<CardState> AddCard(int id);
    /// That very record, not another copy of its card.
    void RemoveCard(std::shared_ptr<CardState> card);
    void SetQuickDrawId(int id);

    bool HasCard(int id) const;
    int GetNumCards(const PlayerCardData* card) const;
    /// How many of the list's entries are owned at all.
    int GetNumCardsOwned(const std::vector<const PlayerCardData*>& cards) const;
    bool HasAllCards(const std::vector<const PlayerCardData*>& cards) const;

    CardStates allCards;
    std::shared_ptr<CardDeck> deck = std::make_shared<CardDeck>();

private:
    bool filled = false;
};

}  // namespace Tessal
