/*
 * Checks how a battle's deck moves cards between its draw pile and its discard pile. A deck is
 * either dealt from the saved one or filled by hand with strikes to draw and guards in the
 * discards, so that a card's name tells which pile it came from. The tests then draw, add and list
 * cards, and compare the sizes and contents of both piles.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/turns/ActiveDeck.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

const PlayerCardData* Card(std::string_view name) {
    return &Definitions::Get<PlayerCardData>(name);
}

class ActiveDeckTest : public StoryTest {
protected:
    // Compares cards by definition id, since each dealt card is a new state object.
    static std::vector<int> Ids(const std::vector<ActiveDeck::Card>& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->cardData->id);
        return ids;
    }

    /// A deck of `drawn` cards in the draw pile and `discarded` in the discard pile.
    static ActiveDeck Piles(int drawn, int discarded) {
        ActiveDeck deck;
        for (int i = 0; i < drawn; ++i) deck.cardPile.push_back(std::make_shared<BattleCardState>(Card("strike"), 1));
        for (int i = 0; i < discarded; ++i) {
            deck.discardPile.push_back(std::make_shared<BattleCardState>(Card("guard"), 1));
        }
        return deck;
    }
};

TEST_F(ActiveDeckTest, DealsEverySavedCardAtTheHerosLevelInAnOrderOfChance) {
    const CardDeck& saved = *Story().cardLibrary->deck;
    std::vector<int> savedIds;
    for (const auto& card : saved.cards) savedIds.push_back(card->id);

    Random::Seed(3);
    ActiveDeck deck;
    deck.Initialize(saved);
    EXPECT_THAT(Ids(deck.cardPile), testing::UnorderedElementsAreArray(savedIds));
    // Order is left to chance, so the fixed seed above keeps this from failing whenever a shuffle
    // happens to return the saved order.
    EXPECT_NE(Ids(deck.cardPile), savedIds);
    EXPECT_TRUE(deck.discardPile.empty());
    EXPECT_EQ(deck.cardPile.front()->battlerLevel, App::AdventurerLevel());
}

// One strike is drawn; the second draw finds the pile empty, takes over the three guards and deals
// one, which leaves two.
TEST_F(ActiveDeckTest, PicksUpTheDiscardsWhenTheDrawPileRunsOutAndGivesNothingWhenBothAreEmpty) {
    ActiveDeck deck = Piles(1, 3);
    EXPECT_EQ(deck.DrawCard()->cardData, Card("strike"));
    EXPECT_EQ(deck.DrawCard()->cardData, Card("guard"));
    EXPECT_EQ(Count(deck.cardPile), 2);
    EXPECT_TRUE(deck.discardPile.empty());
    deck.DrawCard();
    deck.DrawCard();
    EXPECT_EQ(deck.DrawCard(), nullptr);
}

TEST_F(ActiveDeckTest, AnAddedCardJoinsTheBiggerPileAndTheDrawPileOnATie) {
    struct Case {
        int drawn, discarded;
        bool toDrawPile;
    };
    for (const Case& c : {Case{3, 3, true}, Case{2, 7, false}, Case{5, 1, true}, Case{0, 0, true}}) {
        ActiveDeck deck = Piles(c.drawn, c.discarded);
        const auto drawOrder = deck.cardPile;
        deck.AddToBiggestPileAndShuffle(Card("snakeskin"));
        EXPECT_EQ(Count(deck.cardPile), c.drawn + (c.toDrawPile ? 1 : 0)) << c.drawn << "/" << c.discarded;
        EXPECT_EQ(Count(deck.discardPile), c.discarded + (c.toDrawPile ? 0 : 1));
        if (!c.toDrawPile) {
            // Only the pile that gains the card may change: the draw order stays as it was.
            EXPECT_EQ(deck.cardPile, drawOrder);
            EXPECT_EQ(deck.discardPile.back()->cardData, Card("snakeskin"));
        }
    }
}

TEST_F(ActiveDeckTest, ListsEveryWoundInEitherPileOnceForEachCopyAndSkipsUnknownIds) {
    ActiveDeck deck = Piles(2, 2);
    const PlayerCardData* blight = Card("blight");
    // The unknown id adds nothing, so two cards become three. With a second blight in the
    // discards, the piles hold three each.
    deck.AddWoundCards({blight->id, 99999});
    EXPECT_EQ(Count(deck.cardPile), 3);
    deck.discardPile.push_back(std::make_shared<BattleCardState>(blight, 1));
    EXPECT_THAT(deck.WoundCardIds(), testing::ElementsAre(blight->id, blight->id));
    EXPECT_EQ(Count(deck.AllCards()), 6);
}

}  // namespace
}  // namespace Tessal
