/*
 * Covers the card collection from its storage to its menus: how the library and its deck grow,
 * survive a load and lose cards, what a booster pack draws, and how the deck builder and quick
 * draw choice change the deck. The library tests work on the story's own library or on one read
 * from JSON. The menu tests prepare that library first, then open the menu, wait for it to settle
 * and tap through it, and finally read the result back from the library.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/battle/collection/BoosterPack.h"
#include "game/battle/collection/BuildDeckMenu.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/collection/CardMenu.h"
#include "game/battle/collection/QuickDrawContainer.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

// Gives the address of the shared definition, so cards can be compared by pointer.
const PlayerCardData* Card(std::string_view name) {
    return &Definitions::Get<PlayerCardData>(name);
}

class Collection : public StoryTest {
protected:
    static CardLibrary& Library() { return *Story().cardLibrary; }
};

TEST_F(Collection, StartsWithALegalDeckThatNewCardsJoinUntilItIsFull) {
    EXPECT_EQ(Count(Library().deck->cards), CardDeck::MIN_DECK_SIZE);
    // Seven copies are more than the deck has room for: 15 cards grow to 20, while the library
    // keeps all seven.
    for (int i = 0; i < 7; ++i) Library().AddCard(Card("parry")->id);
    EXPECT_TRUE(TakeGameSave());
    EXPECT_EQ(Count(Library().deck->cards), CardDeck::MAX_DECK_SIZE);
    EXPECT_EQ(Library().GetNumCards(Card("parry")), 7);
    // Counts the entries of the list that are owned, not the copies: parry is listed twice and
    // gives 2 although seven are held, and miasma gives nothing.
    EXPECT_EQ(Library().GetNumCardsOwned({Card("parry"), Card("parry"), Card("miasma")}), 2);
}

TEST_F(Collection, KeepsItsStoredFormAndIsNeverRefilledAfterALoad) {
    const std::string stored = R"({"allCards":[{"id":7},{"id":12}],"deck":{"cards":[{"id":7}],"quickDrawId":2}})";
    CardLibrary library;
    ReadJsonText(stored, library);
    library.Initialize();
    // Comparing the text pins the key names, their order and the absence of extra fields.
    EXPECT_EQ(ToJsonText(library), stored);
    library.RemoveCard(library.allCards.front());
    EXPECT_EQ(Count(library.allCards), 1);
    EXPECT_EQ(Count(library.deck->cards), 1);

    CardLibrary emptied;
    ReadJsonText(R"({"allCards":[]})", emptied);
    // A loaded library with no cards stays empty; Initialize must not take it for a new one and
    // deal it a starting deck.
    emptied.Initialize();
    EXPECT_TRUE(emptied.allCards.empty());
}

TEST_F(Collection, APackGivesItsFixedCardsUntilTheyAreOwnedAndNeverARarityWithoutOdds) {
    BoosterPackData pack;
    pack.cards = {Card("strike"), Card("miasma")};
    // The rarity with zero odds stands first, where a draw that accepts an empty range would pick
    // it on a roll of 0.
    pack.rarityOdds = {{CardData::CardRarity::Rare, 0}, {CardData::CardRarity::Common, 1}};
    pack.firstPackCards = {Card("parry")};
    EXPECT_THAT(BoosterPack::ChooseCards(pack), testing::ElementsAre(Card("parry"), Card("strike"), Card("strike")));
    Library().AddCard(Card("parry")->id);
    EXPECT_THAT(BoosterPack::ChooseCards(pack), testing::Each(Card("strike")));
}

TEST_F(Collection, ARollOnTheBoundaryOfTwoRaritiesGivesTheLaterOne) {
    using enum CardData::CardRarity;
    BoosterPackData pack;
    // Odds are laid end to end in list order: Common covers 0 up to 6, Uncommon 6 up to 9, Rare 9
    // up to 10. Epic has no width, so a roll of 0 passes it.
    pack.rarityOdds = {{Epic, 0}, {Common, 6}, {Uncommon, 3}, {Rare, 1}};
    const std::pair<float, CardData::CardRarity> rolls[] = {{0, Common},      {5.99f, Common}, {6, Uncommon},
                                                            {8.5f, Uncommon}, {9, Rare},       {9.99f, Rare}};
    for (const auto [roll, rarity] : rolls) EXPECT_EQ(pack.RarityOfRoll(roll), rarity) << roll;
}

TEST_F(Collection, TheGuaranteeOfANewCardIsTwoMoreDraws) {
    constexpr int Packs = 3000;
    BoosterPackData pack;
    pack.cards = {Card("strike"), Card("miasma")};
    pack.rarityOdds = {{CardData::CardRarity::Common, 4}, {CardData::CardRarity::Rare, 1}};
    Random::Seed(1);
    // With Rare at 1 in 5, a pack misses miasma with a chance of 0.8 per draw. Three draws find it
    // in 1 - 0.512 = 48.8% of packs, five in about 67.2%, so the guarantee raises the chance
    // without making it certain.
    for (const auto [guaranteed, draws] : {std::pair{false, 3}, {true, 5}}) {
        pack.guaranteeNewCards = guaranteed;
        int lucky = 0;
        for (int i = 0; i < Packs; ++i) lucky += Contains(BoosterPack::ChooseCards(pack), Card("miasma"));
        EXPECT_NEAR(static_cast<double>(lucky) / Packs, 1 - std::pow(0.8, draws), 0.025);
    }
}

TEST_F(Collection, TheBuilderPassesOverCopiesOfACardThatNoLongerExists) {
    constexpr int UnknownId = 999;
    // The id has no definition, so the builder cannot show the card. Saving leaves it out of the
    // deck, but the library must still hold it.
    Library().AddCard(UnknownId);
    Instantiate<CardMenu>(App::OverlayParent())->Initialize();
    RunSeconds(1);
    Tap("Edit Deck");
    RunUntilShown("15/20");
    RunSeconds(1);
    Tap("Save");
    EXPECT_EQ(Count(Library().deck->cards), CardDeck::MIN_DECK_SIZE);
    EXPECT_TRUE(Library().HasCard(UnknownId));
}

TEST_F(Collection, TheDeckBuildersQuickDrawOpensAChoiceInWhichOnlyAnotherCraftedOneIsTaken) {
    const auto& abilities = App::assets->CurGame()->quickDrawAbilities;
    ASSERT_GE(abilities.size(), 3);
    // An ability counts as crafted once its recipe's reward is in the inventory, so the first two
    // are crafted and the last stays locked. This has to happen before the menu opens.
    for (int i : {0, 1})
        App::save->inventory->AddItemLocally(QuickDrawContainer::QuickDrawRecipe(abilities[i]->id)->reward);
    Library().SetQuickDrawId(abilities[0]->id);
    const auto menu = Instantiate<BuildDeckMenu>("BuildDeckMenu", App::OverlayParent());
    menu->Initialize();
    RunSeconds(1);
    Tap(menu->self.GetComponentsInChildren<QuickDrawContainer>().at(0)->self);
    RunSeconds(1);

    const auto screen = Scenes::FindComponent<QuickDrawSelectScreen>();
    ASSERT_TRUE(screen);
    const auto panels = screen->self.GetComponentsInChildren<QuickDrawContainer>();
    ASSERT_EQ(panels.size(), abilities.size());
    // The crafted ones come first; the equipped one and a locked one take no tap.
    EXPECT_EQ(panels[0]->quickDraw, abilities[0]);
    EXPECT_EQ(panels[1]->quickDraw, abilities[1]);
    for (const std::size_t tapped : {std::size_t{0}, panels.size() - 1}) {
        Tap(panels[tapped]->self);
        EXPECT_EQ(Library().deck->quickDrawId, abilities[0]->id) << tapped;
    }
    Tap(panels[1]->self);
    EXPECT_EQ(Library().deck->quickDrawId, abilities[1]->id);
    // The menu underneath must take over the new choice too, without being opened again.
    EXPECT_EQ(menu->self.GetComponentsInChildren<QuickDrawContainer>().at(0)->quickDraw, abilities[1]);
}

}  // namespace
}  // namespace Tessal
