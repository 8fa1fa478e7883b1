#pragma once

#include <memory>
#include <vector>

namespace Tessal {

class BattleCardState;
class CardData;
class CardDeck;

/// The piles of one encounter. A card that is in neither is in the hand, or has left the deck.
class ActiveDeck {
public:
    using Card = std::shared_ptr<BattleCardState>;

    /// Here and for wounds, an id that names no card is passed over.
    void Initialize(const CardDeck& data);
    void AddWoundCards(const std::vector<int>& ids);

    /// Picks up the discards when the draw pile is empty. Null when both are.
    Card DrawCard();
    void AddToDiscard(Card cardState);
    /// The draw pile on a tie. Only the draw pile is ever shuffled.
    void AddToBiggestPileAndShuffle(Card cardState);
    void AddToBiggestPileAndShuffle(const CardData* cardData);

    /// The draw pile, then the discard pile.
    std::vector<Card> AllCards() const;
    std::vector<int> WoundCardIds() const;

    /// Drawn from the front.
    std::vector<Card> cardPile;
    std::vector<Card> discardPile;

private:
    void AddToDrawPile(int cardId);
    void ShuffleCards();
    void PickupDiscards();
};

}  // namespace Tessal
