/*
 * Plays with a dealt hand inside a real battle: which cards can be paid for, how a lifted card
 * changes the others, where discarded cards go, and how the quick draw button rests. The fixture
 * starts a run and a battle, then waits for the player's turn. Tests then overwrite the state of a
 * dealt card or set energy and adrenaline directly, so the outcome doesn't depend on the cards
 * that were drawn. Most effects are animated, so checks follow a short run of time or frames.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "engine/Inspector.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/battle/hand/DiscardCardsView.h"
#include "game/battle/hand/WeaponAbilityButton.h"
#include "game/battle/hud/Tooltips.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/battle/turns/AdrenalineSystem.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/battle/turns/EnergyController.h"
#include "game/core/events/AdventureEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

const PlayerCardData* Card(std::string_view name) {
    return &Definitions::Get<PlayerCardData>(name);
}

/// The player's turn of a battle against a gnarling, with its hand dealt.
class HandCards : public StoryTest {
protected:
    // The order matters: tutorials are finished and the curriculum is loaded before the battle
    // exists, and the seed is set before anything is drawn, so that each test meets the same hand.
    void SetUp() override {
        StoryTest::SetUp();
        PreparedAccount::FinishTutorials();
        Await(App::save->edu->StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        Random::Seed(7);
        const RouteData* route = &Definitions::Get<RouteData>("emerald-acres");
        auto run = std::make_shared<AdventureState>();
        run->Initialize(route->id, 0, Story().hero->MaxHealth());
        run->StartAdventure();
        const Ref<BattleEncounter> encounter = Instantiate<BattleEncounter>("Battle", App::OverlayParent());
        encounter->InitializeMapNodeBattle(BattleEncounter::BattleType::Map, route,
                                           {&Definitions::Get<EnemyData>("gnarling")}, true, -1);
        manager = encounter->GetBattleManager();
        turn = manager->cardSelectPhase;
        // An active turn alone is not enough, since the hand may still be empty. The extra second
        // lets the dealt cards come to rest.
        RunUntil([this] { return turn->TurnActive() && turn->HandSize() > 0; }, 60);
        RunSeconds(1);
    }

    /// A hand card that now stands for this card.
    Ref<BattleCardController> HandCard(const PlayerCardData* card, int slot = 0) const {
        // Replaces the state of a card already dealt, so the hand keeps its size and the slot's
        // former card is gone. The slot must exist, as at() throws otherwise.
        const Ref<BattleCardController> controller = turn->cardControllers.at(slot);
        controller->cardState = std::make_shared<BattleCardState>(card, 1);
        return controller;
    }

    /// Whether the player can tap the control that says this, or that lies on this object.
    static bool Enabled(std::string_view text, const SceneObject& object = {}) {
        // The first reachable match decides. With an object given the text is ignored. A control
        // that is absent or covered also gives false, so a false result does not prove that the
        // control is on screen.
        for (const Inspector::Sighting& seen : Inspector::Look()) {
            if (seen.kind != Inspector::Sighting::Kind::Button || !seen.reachable) continue;
            if (object ? seen.object == object : seen.text == text) return seen.interactable;
        }
        return false;
    }

    Ref<BattleManager> manager;
    Ref<CardSelectPhase> turn;
};

// Heavy-swing needs 2 energy and colossal-strike 3 adrenaline, each after its modifier. With 1
// adrenaline and a modifier of -1 the cost is still 2, so the card is refused. A modifier of -5 on
// a cost of 2 leaves it playable at 0 energy. Drowsiness is refused even with plenty of both.
TEST_F(HandCards, ACardIsPlayableOnlyWithWhatItCosts) {
    struct Case {
        const char* card;
        int energy;
        int energyModifier;
        int adrenaline;
        int adrenalineModifier;
        bool playable;
    };
    const Case cases[] = {
        {"heavy-swing", 2, 0, 0, 0, true},      {"heavy-swing", 1, 0, 0, 0, false},
        {"heavy-swing", 1, -1, 0, 0, true},     {"heavy-swing", 0, -5, 0, 0, true},
        {"colossal-strike", 3, 0, 2, 0, false}, {"colossal-strike", 3, 0, 3, 0, true},
        {"colossal-strike", 3, 0, 0, -3, true}, {"colossal-strike", 3, 0, 1, -1, false},
        {"drowsiness", 3, 0, 5, 0, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh card state, so modifiers from the case before do not carry over.
        const Ref<BattleCardController> card = HandCard(Card(c.card));
        card->cardState->energyModifier = c.energyModifier;
        card->cardState->adrenalineModifier = c.adrenalineModifier;
        turn->energyController->energy = c.energy;
        manager->adrenalineSystem->numAdrenaline = c.adrenaline;
        EXPECT_EQ(card->EnoughResources(), c.playable) << c.card << " at " << c.energy << " energy";
    }
}

TEST_F(HandCards, ADiscardingCardNeedsThatManyOthersInTheHand) {
    const Ref<BattleCardController> snakeskin = HandCard(Card("snakeskin"));
    turn->energyController->energy = 3;
    EXPECT_TRUE(snakeskin->EnoughCards());
    // Cards leave from the back, which keeps snakeskin in slot 0. Each one is taken out of the
    // list before it is destroyed, so the hand never holds a destroyed controller.
    while (turn->HandSize() > 1) {
        const Ref<BattleCardController> last = turn->cardControllers.back();
        turn->cardControllers.pop_back();
        last->Destroy();
    }
    EXPECT_FALSE(snakeskin->EnoughCards());
    // The energy is still 3, so only the lack of other cards can make this fail.
    EXPECT_FALSE(snakeskin->EnoughResources());
}

TEST_F(HandCards, ALiftedCardDimsTheOthersAndExplainsItselfWhenTappedAgain) {
    const Ref<BattleCardController> dart = HandCard(Card("venom-dart"), 1);
    const Ref<BattleCardController> other = turn->cardControllers.at(2);
    // The first tap lifts the card and fades the others, but must not open the tooltip; only a tap
    // on a card already lifted does that. Each half second lets the fade finish before the alpha
    // is read.
    dart->OnTap();
    RunSeconds(0.5);
    EXPECT_TRUE(dart->selected);
    EXPECT_LT(other->self.Alpha(), 0.01f);
    EXPECT_FALSE(App::OverlayParent().GetComponentInChildren<EffectTooltip>());

    dart->OnTap();
    RunSeconds(0.5);
    const Ref<EffectTooltip> tooltip = App::OverlayParent().GetComponentInChildren<EffectTooltip>();
    ASSERT_TRUE(tooltip);
    EXPECT_FALSE(tooltip->tooltips.empty());
    tooltip->Close();

    // Closing the tooltip leaves the card lifted, so the selection is cancelled separately before
    // the others come back.
    dart->CancelCardSelect();
    RunSeconds(0.5);
    EXPECT_FALSE(dart->selected);
    EXPECT_NEAR(other->self.Alpha(), 1, 0.01f);
}

TEST_F(HandCards, EveryCardButTheTopOneKeepsToThePartTheNextLeavesOpenUntilLifted) {
    const auto openShare = [](const Ref<BattleCardController>& card) { return card->self.Number("openShare"); };
    const std::vector<Ref<BattleCardController>> hand = turn->cardControllers;
    ASSERT_GE(hand.size(), 3U);
    // The loop stops one short of the end, because the last card lies on top and keeps its full
    // share of 1. The size check above keeps the subtraction-free bound meaningful.
    for (std::size_t slot = 0; slot + 1 < hand.size(); ++slot) EXPECT_FLOAT_EQ(openShare(hand[slot]), 0.6f) << slot;
    EXPECT_FLOAT_EQ(openShare(hand.back()), 1);

    hand.front()->OnTap();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(openShare(hand.front()), 1);
    hand.front()->CancelCardSelect();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(openShare(hand.front()), 0.6f);
}

TEST_F(HandCards, OnlyACardThatStaysInTheDeckGoesToTheDiscardPile) {
    std::vector<Ref<BattleCardController>> discarded;
    // The handler writes to the list by reference, so the list is declared first and outlives the
    // subscription.
    const Subscription discards = AdventureEvents::OnCardDiscard.Subscribe(
        [&](const Ref<BattleCardController>& card) { discarded.push_back(card); });
    const Ref<BattleCardController> kept = turn->cardControllers.at(0);
    const Ref<BattleCardController> spent = turn->cardControllers.at(1);
    // The flag tells whether the card leaves the deck for good: only the one discarded with false
    // is announced. The announcement comes with a delay, after 0.1 and before 0.4 seconds, hence
    // the two checks.
    kept->DiscardCard(false);
    spent->DiscardCard(true);
    RunSeconds(0.1);
    EXPECT_TRUE(discarded.empty());
    RunSeconds(0.3);
    EXPECT_THAT(discarded, testing::ElementsAre(kept));
}

TEST_F(HandCards, TheDiscardChoiceAsksNoMoreThanTheHandHoldsAndSendsOnce) {
    std::vector<std::vector<Ref<BattleCardController>>> sent;
    const Subscription sending = AdventureEvents::OnCardsDiscard.Subscribe(
        [&](const std::vector<Ref<BattleCardController>>& cards) { sent.push_back(cards); });
    // Takes the first three cards, so the dealt hand must hold at least that many.
    const std::vector<Ref<BattleCardController>> hand(turn->cardControllers.begin(), turn->cardControllers.begin() + 3);
    const Ref<DiscardCardsView> single = Instantiate<DiscardCardsView>("DiscardCardsView", App::OverlayParent());
    single->Initialize(hand, 1, 0.25f);
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Discard 1 card"));
    EXPECT_FALSE(Enabled("Continue"));
    single->cards[0]->ToggleSelect();
    RunFrames(2);
    // The others wait until the pick is undone, and the pick itself can be undone.
    EXPECT_TRUE(Enabled("Continue"));
    // Looked up by object, because the cards are told apart by where they lie and not by a label.
    EXPECT_FALSE(Enabled("", single->cards[1]->self));
    EXPECT_TRUE(Enabled("", single->cards[0]->self));
    single->Destroy();
    // Gives the first view time to go, so that its Continue button is not found in place of the
    // second one's.
    RunFrames(2);

    const Ref<DiscardCardsView> view = Instantiate<DiscardCardsView>("DiscardCardsView", App::OverlayParent());
    // Five are asked for and three are there, so the view asks for three and Continue stays closed
    // after two picks.
    view->Initialize(hand, 5, 0.25f);
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Discard 3 cards"));
    view->cards[0]->ToggleSelect();
    view->cards[1]->ToggleSelect();
    RunFrames(2);
    EXPECT_FALSE(Enabled("Continue"));
    view->cards[2]->ToggleSelect();
    RunFrames(2);
    Tap("Continue");
    // A second call after the tap stands for a double press; the cards must still be sent just
    // once.
    view->DiscardCards();
    RunSeconds(0.5);
    ASSERT_EQ(Count(sent), 1);
    EXPECT_EQ(sent[0], hand);
}

TEST_F(HandCards, TheQuickDrawButtonRestsForItsCooldownInTurns) {
    const Ref<WeaponAbilityButton> button = App::OverlayParent().GetComponentInChildren<WeaponAbilityButton>();
    ASSERT_TRUE(button);
    // The number is how many decrements it takes to free the button. For 2, the loop below makes
    // one, the button is still resting, and the next one frees it.
    for (const auto& [name, turnsResting] : {std::pair{"quick-draw-0", 2}, {"quick-draw-1", 3}}) {
        button->Initialize(&Definitions::Get<QuickDrawAbility>(name));
        button->OnHandStateChange(true);
        EXPECT_TRUE(button->button.IsInteractable());
        // Free whatever the statuses do.
        button->cardState->ProcessStatusEffects(manager->playerRunner->statusEffectManager);
        EXPECT_EQ(button->cardState->TotalEnergyCost(), 0);
        EXPECT_EQ(button->cardState->TotalAdrenalineCost(), 0);

        button->SetCooldown();
        // Tells the button again that the hand is active, so the refusal that follows comes from
        // the cooldown and not from the hand.
        button->OnHandStateChange(true);
        EXPECT_FALSE(button->button.IsInteractable());
        for (int i = 1; i < turnsResting; ++i) button->DecrementCooldown();
        EXPECT_FALSE(button->button.IsInteractable()) << name;
        // Here the button opens by itself, without another hand change.
        button->DecrementCooldown();
        EXPECT_TRUE(button->button.IsInteractable()) << name;
        // An inactive hand closes the button even when no cooldown is left.
        button->OnHandStateChange(false);
        EXPECT_FALSE(button->button.IsInteractable());
    }
    button->Initialize(&Definitions::Get<QuickDrawAbility>("quick-draw-3"));
    button->SetCooldown();
    RunFrames(2);
    EXPECT_FALSE(Shows("99"));
}

}  // namespace
}  // namespace Tessal
