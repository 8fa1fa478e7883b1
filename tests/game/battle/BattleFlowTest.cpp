/*
 * Runs whole battles on a started run and checks how they end, what they pay out and how the hand
 * behaves. Open builds an encounter and keeps its manager and card phase, through which a test
 * reads and drives the fight. Tests wait for the player's turn, then play cards by taps or
 * signals, or end a fight at once with a hit far beyond a battler's health. Each finished fight
 * adds its outcome to one list, true for a victory and false for a loss. Outcomes arrive seconds
 * after the blow that causes them, so a test has to let time run before it reads the list.
 */
#include <optional>
#include <regex>
#include <set>

#include "base/Lists.h"
#include "base/Random.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/battle/hand/DiscardCardsView.h"
#include "game/battle/hand/EnemyCardController.h"
#include "game/battle/hand/HandCardChoice.h"
#include "game/battle/hand/WeaponAbilityButton.h"
#include "game/battle/hud/EnemyIntent.h"
#include "game/battle/hud/FloatingText.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/battle/runners/Health.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/battle/turns/ActiveDeck.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/battle/turns/EnemyTurnPhase.h"
#include "game/battle/turns/EnergyController.h"
#include "game/battle/turns/QuestionAnswerPhase.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/questions/QuestionManager.h"
#include "game/onboarding/tutorials/TutorialArrow.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "game/state/save/InventorySaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

/// The first whole number of a text, its tags left out.
std::optional<int> ShownNumber(std::string text) {
    // Tags go first, since a digit inside one would be found before the real number:
    // "<size=20>Deal 12</size>" gives 12. The search takes digits only, so a sign is dropped, and
    // a text without digits gives nothing.
    text = std::regex_replace(text, std::regex("<[^>]*>"), "");
    std::smatch number;
    if (!std::regex_search(text, number, std::regex("[0-9]+"))) return std::nullopt;
    return std::stoi(number.str());
}

/// Its number is all that it does.
bool PlainDamage(const BattleCardState& card) {
    // The damage must be aimed at the other side and be the card's only active effect. Any second
    // effect could change the loss, and the number shown would no longer be the whole of it.
    const auto& damage = card.cardEffects->damageEffect;
    return damage && !damage->applyToSelf && card.cardEffects->AllActiveEffects().size() == 1;
}

const EnemyData* Enemy(std::string_view name) {
    return &Definitions::Get<EnemyData>(name);
}

/// A battle on a run of the first route, as the route map opens one.
class BattleFlow : public StoryTest {
protected:
    // Tutorials are finished first, so that they do not step into a battle. The curriculum is
    // awaited because playing a card asks a question, and the seed makes each test's battles
    // repeat.
    void SetUp() override {
        StoryTest::SetUp();
        PreparedAccount::FinishTutorials();
        Await(App::save->edu->StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
        Random::Seed(7);
        // Called once for each fight, not once for the encounter: beating three enemies adds three
        // entries.
        ends = AdventureEvents::OnBattleComplete.Subscribe([this](bool success) { results.push_back(success); });
    }

    // Each call starts a new run and a new encounter and replaces the references to the old ones.
    // It destroys nothing, so a test that opens several battles has to destroy each encounter
    // itself before the next.
    void Open(std::vector<const EnemyData*> enemies) {
        route = &Definitions::Get<RouteData>("emerald-acres");
        auto run = std::make_shared<AdventureState>();
        run->Initialize(route->id, 0, Story().hero->MaxHealth());
        run->StartAdventure();
        encounter = Instantiate<BattleEncounter>("Battle", App::OverlayParent());
        encounter->InitializeMapNodeBattle(BattleEncounter::BattleType::Map, route, enemies, true, -1);
        // Taken from the encounter after it has been initialized. Both serve all of its fights, so
        // they need no refresh when the next enemy comes.
        manager = encounter->GetBattleManager();
        turn = manager->cardSelectPhase;
    }

    void RunUntilPlayerTurn() {
        // An active turn is not enough, since tests go on to use the hand. If both already hold,
        // the wait is over at once, so after ending a turn a test must first see it become
        // inactive.
        RunUntil([this] { return turn->TurnActive() && turn->HandSize() > 0; }, 60);
        RunSeconds(0.6);
    }

    /// A battle against the gnarling with the Carapavise's quick draw, two seconds into the player's first turn.
    void OpenWithQuickDraw() {
        const auto* recipe = &Definitions::Get<RecipeLootData>("recipe-carapavise");
        // The weapon is given and its ability set on the saved deck before the battle opens, so
        // that the button belongs to the battle from its start.
        App::save->inventory->AddItemLocally(recipe->reward);
        Story().cardLibrary->deck->quickDrawId = recipe->quickDrawAbility->id;
        Open({Enemy("gnarling")});
        RunUntilPlayerTurn();
        RunSeconds(2);
    }

    // Asked of the manager on each call, because the enemy changes between the fights of an
    // encounter; a kept reference would point to the fallen one.
    Ref<EnemyRunner> Foe() const { return manager->Enemy(); }
    Ref<PlayerRunner> Hero() const { return manager->playerRunner; }

    /// Chooses a hand card and answers its question.
    void Play(const Ref<BattleCardController>& card, bool right) {
        // Goes straight to the chosen card, without the lift and the taps. The question comes up
        // in answer to this, so it can only be read after the frames that follow, and the answer
        // has to name that very question.
        AdventureEvents::FireCardChosen(card);
        RunFrames(2);
        const auto question = turn->battleManager->questionAnswerPhase->questionManager->curQuestion;
        EduEvents::FireQuestionAnswered(question, right, true);
    }

    const RouteData* route = nullptr;
    Ref<BattleEncounter> encounter;
    Ref<BattleManager> manager;
    Ref<CardSelectPhase> turn;
    std::vector<bool> results;
    // Declared after `results`, so it is destroyed first and its callback never writes to a list
    // that is gone.
    Subscription ends;
};

TEST_F(BattleFlow, ThreeEnemiesComeOneAfterAnotherAndTheirRewardsAddUp) {
    Open({Enemy("gnarling"), Enemy("puffling"), Enemy("scout")});
    int expected = 0;
    for (int fight = 0; fight < 3; ++fight) {
        RunUntilPlayerTurn();
        // Read before the blow, while this enemy and its level can still be asked for. The sum
        // over the three fights is what the encounter must report.
        expected += Foe()->data->GetExpReward(Foe()->state.level);
        Foe()->GetHit(100000);
        RunUntil([&] { return Count(results) == fight + 1; });
    }
    RunSeconds(2);
    EXPECT_THAT(results, testing::ElementsAre(true, true, true));
    EXPECT_EQ(encounter->expGained, expected);
    // Compares each pair of entries: loot of the same kind from different fights has to be merged
    // into one entry, not listed twice.
    for (std::size_t i = 0; i < encounter->foundLoot.size(); ++i) {
        for (std::size_t j = i + 1; j < encounter->foundLoot.size(); ++j) {
            EXPECT_FALSE(encounter->foundLoot[i].SameLoot(encounter->foundLoot[j]));
        }
    }
    EXPECT_TRUE(Shows("Victory"));
    EXPECT_TRUE(CardAdventureState::OnAdventure());
}

TEST_F(BattleFlow, TheRightAnswersOfEveryFightOfAnEncounterAreCountedOnceEach) {
    Open({Enemy("gnarling"), Enemy("puffling")});
    // Fetched once, in the first fight, and read after the last, so the count has to carry on from
    // one fight to the next.
    const Ref<QuestionManager> questions = manager->questionAnswerPhase->questionManager;
    int right = 0;
    int asked = 0;
    // Each step plays one card or ends one turn. The limit stops a battle that never ends, which
    // the check after the loop then reports.
    for (int step = 0; step < 200 && !encounter->IsOver(); ++step) {
        RunUntil([&] { return encounter->IsOver() || (turn->TurnActive() && turn->HandSize() > 0); }, 60);
        if (encounter->IsOver()) break;
        RunSeconds(0.6);
        const Ref<BattleCardController> card =
            FirstOrNull(turn->cardControllers, [](const auto& each) { return each->EnoughResources(); });
        // No card can be paid for, so the turn is given up. Waiting until it is inactive keeps the
        // next step from taking the old turn for a new one.
        if (!card) {
            turn->EndPlayerTurn();
            RunUntil([&] { return encounter->IsOver() || !turn->TurnActive(); }, 60);
            continue;
        }
        // Two right, one wrong.
        const bool answer = ++asked % 3 != 0;
        right += answer ? 1 : 0;
        Play(card, answer);
        RunSeconds(2);
    }
    ASSERT_TRUE(encounter->IsOver());
    ASSERT_THAT(results, testing::ElementsAre(true, true));
    // Enough questions that wrong answers were among them; with none, counting every answer would
    // pass as well.
    EXPECT_GT(asked, 6);
    EXPECT_EQ(questions->numQuestionsCorrect, right);
}

TEST_F(BattleFlow, TheTestersLethalHitsKillTheHeroUnlessNeverDieIsOn) {
    // Both battles go alike, so the enemy turn that kills in the first is survived in the second.
    int lethalTurn = 0;
    for (const bool neverDie : {false, true}) {
        SCOPED_TRACE(neverDie ? "never die" : "lethal");
        // Set again for each battle, since the first one has used up random numbers and the second
        // must go the same way.
        Random::Seed(7);
        App::settings->maxDamageTaken = true;
        App::settings->neverDie = neverDie;
        results.clear();
        Open({Enemy("gnarling")});
        int enemyTurns = 0;
        // The first battle gets at most four enemy turns to kill the hero. The second runs at
        // least four, and no fewer than the first needed: a death in turn 2 still means four turns
        // to survive.
        while (results.empty() && enemyTurns < std::max(lethalTurn, 4)) {
            RunUntilPlayerTurn();
            turn->EndPlayerTurn();
            ++enemyTurns;
            // Waits for the turn to end and then for the next to begin. With the second wait
            // alone, a turn that is still active would satisfy it at once.
            RunUntil([&] { return !results.empty() || !turn->TurnActive(); });
            RunUntil([&] { return !results.empty() || turn->TurnActive(); });
        }
        if (neverDie) {
            EXPECT_TRUE(results.empty());
            // The hero is not merely kept alive: health is still at its maximum after these turns.
            EXPECT_EQ(Hero()->health->health, Story().hero->MaxHealth());
        } else {
            EXPECT_THAT(results, testing::ElementsAre(false));
            lethalTurn = enemyTurns;
        }
        encounter->Destroy();
        RunFrames(2);
    }
}

TEST_F(BattleFlow, LosingToTheSecondOfThreeEndsTheRunWithTheFirstsReward) {
    Open({Enemy("gnarling"), Enemy("puffling"), Enemy("scout")});
    RunUntilPlayerTurn();
    // Only the first enemy's reward may be paid, so it is noted before that enemy falls.
    const int reward = Foe()->data->GetExpReward(Foe()->state.level);
    Foe()->GetHit(100000);
    RunUntil([&] { return !results.empty(); });
    RunUntilPlayerTurn();
    Hero()->GetHit(100000);
    RunSeconds(5);
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    EXPECT_EQ(encounter->expGained, reward);
    // The fallen first enemy is still among the children and the second killed the run, so two
    // runners show that the third was never made.
    EXPECT_EQ(Count(encounter->self.GetComponentsInChildren<EnemyRunner>()), 2);
    EXPECT_TRUE(Shows("Defeat"));
    EXPECT_FALSE(CardAdventureState::OnAdventure());
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::BattleLost));
}

// The tutorial set-up is laid over a battle that is already open. From then on a blow that would
// kill the hero leaves 1 health, and the given loot is added to what the enemy drops.
TEST_F(BattleFlow, ATutorialBattleCannotBeLostAndEndsWithItsOwnLoot) {
    Open({Enemy("gnarling")});
    encounter->InitializeTutorialBattle({LootInstance::GoldInstance(77)});
    RunUntilPlayerTurn();
    Hero()->GetHit(100000);
    RunSeconds(2);
    EXPECT_TRUE(Hero()->isAlive);
    EXPECT_EQ(Hero()->health->health, 1);
    Foe()->GetHit(100000);
    RunSeconds(5);
    EXPECT_THAT(results, testing::ElementsAre(true));
    ASSERT_FALSE(encounter->foundLoot.empty());
    // SameLoot compares the kind and not the amount, as one gold matches 77 here. The quantity
    // therefore needs its own check.
    EXPECT_TRUE(encounter->foundLoot.back().SameLoot(LootInstance::GoldInstance(1)));
    EXPECT_EQ(encounter->foundLoot.back().quantity, 77);
}

TEST_F(BattleFlow, AWrongAnswerAgainstAPlainEnemyCostsTheEnergyAndDiscardsTheCard) {
    Open({Enemy("gnarling")});
    RunUntilPlayerTurn();
    const Ref<BattleCardController> card = turn->cardControllers.front();
    // The cost is read before the card is played, while the card is still in the hand.
    const int cost = card->cardState->TotalEnergyCost();
    const float health = Foe()->health->health;
    const int discards = Count(manager->deck->discardPile);

    Play(card, false);
    // The energy is gone as soon as the answer is given; the card needs the wait below to reach
    // the discards.
    EXPECT_EQ(turn->energyController->energy, EnergyController::MAX_ENERGY - cost);
    RunSeconds(1.5);
    EXPECT_EQ(Foe()->health->health, health);
    EXPECT_EQ(Count(manager->deck->discardPile), discards + 1);
    EXPECT_EQ(turn->HandSize(), CardSelectPhase::CardsPerTurn - 1);
}

TEST_F(BattleFlow, AnEnemyKilledOutsideACardEndsTheTurnAndItsFightOnce) {
    Open({Enemy("gnarling")});
    RunUntilPlayerTurn();
    // As its own poison would, after its turn.
    Foe()->GetHit(100000);
    RunSeconds(4);
    EXPECT_FALSE(turn->TurnActive());
    EXPECT_THAT(results, testing::ElementsAre(true));
    // The ended turn could report the same victory again. Five more seconds give such a second
    // report time to arrive.
    RunSeconds(5);
    EXPECT_THAT(results, testing::ElementsAre(true));
    EXPECT_TRUE(encounter->IsOver());
}

TEST_F(BattleFlow, ACardLiftedWhenAnEnemyFallsOutsideACardStaysInTheDeck) {
    Open({Enemy("gnarling"), Enemy("puffling")});
    RunUntilPlayerTurn();
    // A card is either in a pile or in the hand, so this sum is the whole deck and must stay the
    // same from one fight to the next.
    const std::size_t cards = manager->deck->AllCards().size() + turn->HandSize();
    turn->cardControllers.front()->OnTap();
    // Long enough for the card to be lifted and away from its place in the hand when the enemy
    // falls.
    RunSeconds(0.5);
    Foe()->GetHit(100000);
    RunUntil([this] { return Count(results) == 1; });
    RunUntilPlayerTurn();
    EXPECT_EQ(manager->deck->AllCards().size() + turn->HandSize(), cards);
}

TEST_F(BattleFlow, TheHerosDeathCancelsAVictoryNotYetReported) {
    Open({Enemy("gnarling"), Enemy("puffling")});
    RunUntilPlayerTurn();
    Foe()->GetHit(100000);
    // The victory is reported more than a second after the fatal hit. The hero falls within that
    // gap, so only the loss counts and no reward is paid. The check below makes sure that the gap
    // is still open.
    RunSeconds(1);
    ASSERT_TRUE(results.empty());
    Hero()->GetHit(100000);
    RunSeconds(4);
    EXPECT_THAT(results, testing::ElementsAre(false));
    EXPECT_EQ(encounter->expGained, 0);
}

TEST_F(BattleFlow, AnEnemyThatDiesBetweenTurnsNeverMoves) {
    Open({Enemy("gnarling")});
    RunUntilPlayerTurn();
    const float health = Hero()->health->health;
    turn->EndPlayerTurn();
    // The player's turn is over, but the enemy has not acted yet. Its death at this moment must
    // drop the move that was about to come, so the hero's health stays as it was.
    RunUntil([this] { return !turn->TurnActive(); });
    RunFrames(2);
    Foe()->GetHit(100000);
    RunSeconds(5);
    EXPECT_EQ(Hero()->health->health, health);
    EXPECT_THAT(results, testing::ElementsAre(true));
}

TEST_F(BattleFlow, EveryEnemyThatStrikesFirstOpensItsBattleAndCanBeBeaten) {
    std::vector<const EnemyData*> firstStrikers;
    for (const EnemyData* enemy : Definitions::All<EnemyData>()) {
        if (enemy->firstStrike) firstStrikers.push_back(enemy);
    }
    // Guards the loop below: with an empty list it would check nothing and still pass.
    ASSERT_THAT(firstStrikers, testing::Contains(Enemy("bee")));
    for (const EnemyData* enemy : firstStrikers) {
        SCOPED_TRACE(enemy->battlerName);
        results.clear();
        Open({enemy});
        RunUntilPlayerTurn();
        // The player's first turn has only begun, yet the enemy has already had one. That is what
        // its first strike means.
        EXPECT_EQ(manager->enemyTurnPhase->turnNumber, 1);
        Foe()->GetHit(100000);
        RunUntil([&] { return !results.empty(); });
        EXPECT_THAT(results, testing::ElementsAre(true));
        encounter->Destroy();
        RunFrames(2);
    }
}

TEST_F(BattleFlow, AnEnemyThatStrikesFirstActsBeforeTheFirstHand) {
    Open({Enemy("bee")});
    bool enemyTurnShown = false;
    RunUntil(
        [&] {
            // Looked for on each step of the wait and remembered, because the label may be gone by
            // the time the player's turn begins.
            enemyTurnShown = enemyTurnShown || Shows("ENEMY TURN");
            return turn->TurnActive();
        },
        60);
    EXPECT_TRUE(enemyTurnShown);
    EXPECT_EQ(manager->enemyTurnPhase->turnNumber, 1);
}

TEST_F(BattleFlow, AMoveOfTwoChargingTurnsIsUsedInTheThird) {
    Open({Enemy("dozer")});
    RunUntilPlayerTurn();
    // The move is put in by hand, so the test does not depend on which one the enemy would have
    // picked.
    Foe()->nextMove =
        std::make_shared<BattleCardState>(&Definitions::Get<EnemyCardData>("dozer.rude-awakening"), Foe()->state.level);
    // With two turns left, enemy turns 1 and 2 show "Charging!" and leave the hero's health alone;
    // turn 3 shows no charge and strikes.
    Foe()->chargingTurnsLeft = 2;
    for (int enemyTurn = 1; enemyTurn <= 3; ++enemyTurn) {
        const float health = Hero()->health->health;
        bool charging = false;
        turn->EndPlayerTurn();
        RunUntil([&] {
            charging = charging || Shows("Charging!");
            return turn->TurnActive();
        });
        EXPECT_EQ(charging, enemyTurn < 3) << enemyTurn;
        EXPECT_EQ(Hero()->health->health < health, enemyTurn == 3) << enemyTurn;
        RunSeconds(0.6);
    }
}

TEST_F(BattleFlow, AQuitAfterTheEndHasBegunChangesNothing) {
    Open({Enemy("gnarling")});
    RunUntilPlayerTurn();
    int quits = 0;
    const Subscription watch = AdventureEvents::OnQuitEncounter.Subscribe([&] { ++quits; });
    // The question is opened while the battle still runs, and answered only after the hero's death
    // has been reported. The late answer must not quit a battle that already ended, and the notice
    // has to be gone by then.
    encounter->OpenQuitConfirm();
    Hero()->GetHit(100000);
    RunSeconds(4);
    CommonEvents::FireNoticeButtonSelect("quit-confirm", NoticeButton::Primary);
    EXPECT_EQ(quits, 0);
    EXPECT_THAT(results, testing::ElementsAre(false));
    EXPECT_FALSE(Shows("Quit the battle?"));
    EXPECT_FALSE(CardAdventureState::OnAdventure());
}

TEST_F(BattleFlow, AConfirmedQuitStopsTheBattleWithoutABanner) {
    Open({Enemy("gnarling")});
    RunUntilPlayerTurn();
    int quits = 0;
    const Subscription watch = AdventureEvents::OnQuitEncounter.Subscribe([&] { ++quits; });
    encounter->OpenQuitConfirm();
    // The secondary button means staying, so nothing is quit. The battle can still be left with
    // the primary one afterwards.
    CommonEvents::FireNoticeButtonSelect("quit-confirm", NoticeButton::Secondary);
    EXPECT_EQ(quits, 0);
    CommonEvents::FireNoticeButtonSelect("quit-confirm", NoticeButton::Primary);
    EXPECT_EQ(quits, 1);
    // A blow after the quit must no longer count: no result, no banner, and the run goes on.
    Foe()->GetHit(100000);
    RunSeconds(6);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Shows("Victory"));
    EXPECT_TRUE(CardAdventureState::OnAdventure());
}

TEST_F(BattleFlow, DrawsNoMoreThanThePilesHoldAndDiscardsNoMoreThanTheHand) {
    Open({Enemy("gnarling")});
    RunUntilPlayerTurn();
    // With both piles empty there is nothing to pick up again, so a draw of three adds no card and
    // the hand keeps its size.
    manager->deck->cardPile.clear();
    manager->deck->discardPile.clear();
    turn->DrawCards(3);
    EXPECT_EQ(turn->HandSize(), CardSelectPhase::CardsPerTurn);

    // Asks for more than the hand can give. One card is played first, so one fewer than a full
    // hand remains, and the view asks for exactly that many. The request itself is back at 0 once
    // the view has taken it over.
    turn->numCardsToDiscard = 9;
    const Ref<BattleCardController> card = turn->cardControllers.front();
    Play(card, false);
    RunSeconds(2);
    EXPECT_EQ(turn->numCardsToDiscard, 0);
    const Ref<DiscardCardsView> view = Scenes::FindComponent<DiscardCardsView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->numCardsToDiscard, CardSelectPhase::CardsPerTurn - 1);
}

TEST_F(BattleFlow, TheQuickDrawWaitsUntilTheHandIsInFocusAndNoLonger) {
    const auto* recipe = &Definitions::Get<RecipeLootData>("recipe-carapavise");
    App::save->inventory->AddItemLocally(recipe->reward);
    Story().cardLibrary->deck->quickDrawId = recipe->quickDrawAbility->id;
    Open({Enemy("gnarling")});
    // Waits for the turn alone and not with RunUntilPlayerTurn, as the time since its beginning
    // matters here.
    RunUntil([this] { return turn->TurnActive(); }, 60);
    const Ref<WeaponAbilityButton> quickDraw = Scenes::FindComponent<WeaponAbilityButton>();
    ASSERT_TRUE(quickDraw);
    RunSeconds(2);
    EXPECT_TRUE(quickDraw->button.IsInteractable());

    // A card chosen before the hand's delayed focus must not leave the quick draw usable beside it.
    turn->EndPlayerTurn();
    RunUntil([this] { return turn->TurnActive(); }, 60);
    // Shorter than the two seconds after which the button was usable above, so the card is chosen
    // before the focus arrives. The two seconds that follow let the late focus come and show that
    // it does not unlock the button.
    RunSeconds(0.5);
    AdventureEvents::FireCardSelect(turn->cardControllers.front());
    RunSeconds(2);
    EXPECT_FALSE(quickDraw->button.IsInteractable());
}

TEST_F(BattleFlow, AHandIsDealtInOneFrameFromCardsMadeAhead) {
    Open({Enemy("gnarling")});
    // Made under the cover.
    EXPECT_EQ(turn->StockedCards(), CardSelectPhase::CardsPerTurn);
    RunUntil([this] { return turn->TurnActive(); }, 60);
    // Read right after the turn begins, with no frames in between: the full hand is there at once
    // and has used up the stock.
    EXPECT_EQ(Count(turn->cardControllers), CardSelectPhase::CardsPerTurn);
    EXPECT_EQ(turn->StockedCards(), 0);
    std::set<int> slots;
    for (const Ref<BattleCardController>& card : turn->cardControllers) {
        ASSERT_TRUE(card && card->cardState);
        EXPECT_TRUE(card->self.IsActiveInHierarchy());
        slots.insert(card->slotNumber);
    }
    // A set keeps each slot once, so a full count means that no two cards share a slot.
    EXPECT_EQ(slots.size(), static_cast<std::size_t>(CardSelectPhase::CardsPerTurn));
    // The stock fills again, a card a frame, before the next turn.
    RunFrames(CardSelectPhase::CardsPerTurn);
    EXPECT_EQ(turn->StockedCards(), CardSelectPhase::CardsPerTurn);

    // A draw of more than the stock holds is dealt at once all the same.
    turn->DrawCards(CardSelectPhase::CardsPerTurn + 2);
    // The first hand is still held, and the draw adds a full hand and two more. The stock covers
    // all but those two, which are made on the spot.
    EXPECT_EQ(Count(turn->cardControllers), 2 * CardSelectPhase::CardsPerTurn + 2);
    EXPECT_EQ(turn->StockedCards(), 0);
}

TEST_F(BattleFlow, ACardLiftedWhileTheHandFansInIsTheOnlyOneThatCanBe) {
    Open({Enemy("gnarling")});
    // Stops as soon as the hand exists. RunUntilPlayerTurn would wait 0.6 s longer and let the
    // cards fan in, which is the very time this test needs.
    RunUntil([this] { return turn->TurnActive() && !turn->cardControllers.empty(); }, 60);
    ASSERT_EQ(Count(turn->cardControllers), CardSelectPhase::CardsPerTurn);
    const Ref<BattleCardController> lifted = turn->cardControllers.front();
    lifted->OnTap();
    RunSeconds(1);
    for (const Ref<BattleCardController>& card : turn->cardControllers) {
        if (card == lifted) continue;
        // The others must fade out although their own way in was still running, and a tap on a
        // faded card must not select it.
        EXPECT_LT(card->self.Alpha(), 0.01f) << card->slotNumber;
        Tap(card->self);
        EXPECT_FALSE(card->selected) << card->slotNumber;
    }
    // Put back, it lets the others be lifted again.
    lifted->CancelCardSelect();
    RunSeconds(0.5);
    // An affordable card is picked, so that a refusal could not be blamed on its energy cost.
    const Ref<BattleCardController> next =
        FirstOrNull(turn->cardControllers, [&](const auto& card) { return card != lifted && card->EnoughResources(); });
    ASSERT_TRUE(next);
    EXPECT_NEAR(next->self.Alpha(), 1, 0.01f);
    Tap(next->self);
    EXPECT_TRUE(next->selected);
}

TEST_F(BattleFlow, NoCardCanBeLiftedOnceTheTurnHasEnded) {
    Open({Enemy("gnarling")});
    RunUntilPlayerTurn();
    // The card can be paid for, so if the tap is refused it is the ended turn that refuses it and
    // not a lack of energy.
    const Ref<BattleCardController> card =
        FirstOrNull(turn->cardControllers, [](const auto& each) { return each->EnoughResources(); });
    ASSERT_TRUE(card);
    RunSeconds(1);
    Tap("End Turn");
    ASSERT_FALSE(turn->TurnActive());
    // While the hand fades away.
    Tap(card->self);
    EXPECT_FALSE(card->selected);
}

TEST_F(BattleFlow, EveryArrowOfABattlesTutorialsFindsWhatItPointsAt) {
    // The quick draw is needed because one of the arrows points at its button, which has to be on
    // the screen to be found.
    OpenWithQuickDraw();
    std::set<std::string> pointedAt;
    for (const Ref<TutorialArrow>& arrow : encounter->self.GetComponentsInChildren<TutorialArrow>()) {
        // Arrows that name no target are skipped. The set keeps each tag once, however many arrows
        // share it.
        if (!arrow->pointsAt->empty()) pointedAt.insert(*arrow->pointsAt);
    }
    EXPECT_THAT(pointedAt, testing::IsSupersetOf({"CardHand", "Energy", "EnemyIntent", "Adrenaline", "QuickDraw"}));
    for (const std::string& tag : pointedAt) EXPECT_TRUE(Scenes::FindWithTag(tag)) << tag;
}

TEST_F(BattleFlow, ALongWordOverTheEnemyGrowsWithoutLeavingTheScreen) {
    Open({Enemy("vaporwave")});
    RunUntilPlayerTurn();
    RunSeconds(2);
    Foe()->floatingTextGenerator->Generate(Foe(), "Unpredictable!", FloatingText::FloatingTextType::GoodStatus);
    // Lets the word grow before it is measured, since a small one would fit wherever it was
    // placed.
    RunSeconds(0.6);
    const Rect screen = Scenes::Root().ScreenRect();
    const auto texts = encounter->self.GetComponentsInChildren<FloatingText>();
    ASSERT_FALSE(texts.empty());
    for (const Ref<FloatingText>& text : texts) {
        // Only the left and right edges are compared, as a long word grows past the sides.
        const Rect shown = text->self.ScreenRect();
        EXPECT_GE(shown.min.x, screen.min.x);
        EXPECT_LE(shown.max.x, screen.max.x);
    }
}

TEST_F(BattleFlow, TheQuickDrawCardIsLiftedAskedAndPlayedByTaps) {
    OpenWithQuickDraw();
    const Ref<WeaponAbilityButton> quickDraw = Scenes::FindComponent<WeaponAbilityButton>();
    ASSERT_TRUE(quickDraw && quickDraw->button.IsInteractable());
    const int handSize = turn->HandSize();
    // Records where each played card came from, so that the quick draw's card can be told from one
    // of the hand.
    std::vector<BattleCardController::Source> played;
    const Subscription watch = AdventureEvents::OnCardUse.Subscribe(
        [&](const Ref<BattleCardController>& card) { played.push_back(card->source); });

    // Put back, it goes, and the button is ready again.
    Tap(quickDraw->button);
    RunSeconds(0.5);
    EXPECT_FALSE(quickDraw->button.IsInteractable());
    // The choice exists only while a card is lifted: cancelling removes it, and the second lift
    // makes a new one that has to be looked up again.
    Ref<HandCardChoice> choice = Scenes::FindComponent<HandCardChoice>();
    ASSERT_TRUE(choice);
    Tap(choice->cancelButton);
    RunSeconds(0.5);
    EXPECT_FALSE(Scenes::FindComponent<HandCardChoice>());
    EXPECT_TRUE(quickDraw->button.IsInteractable());

    Tap(quickDraw->button);
    RunSeconds(0.5);
    choice = Scenes::FindComponent<HandCardChoice>();
    ASSERT_TRUE(choice);
    Tap(choice->confirmButton);
    RunFrames(2);
    const auto question = manager->questionAnswerPhase->questionManager->curQuestion;
    ASSERT_TRUE(question);
    EduEvents::FireQuestionAnswered(question, true, true);
    RunSeconds(3);
    EXPECT_EQ(played, std::vector{BattleCardController::Source::Weapon});
    // The quick draw's card never belonged to the hand, so playing it leaves the hand's size
    // unchanged.
    EXPECT_EQ(turn->HandSize(), handSize);
}

TEST_F(BattleFlow, GoldDropsByTheEnemysKindAndItsMultiple) {
    Open({Enemy("gnarling")});
    const LootInstance gold = LootInstance::GoldInstance(1);
    const int perEnemy = App::remoteConfig->GetInt("gold_per_enemy");
    struct Case {
        const char* enemy;
        // The numbers of separate gold entries that one roll may give. The test wants exactly this
        // set, so each number has to come up and no other may.
        std::set<int> drops;
        // Multiplies the amount of each entry, not the number of entries.
        int doubling;
    };
    for (const Case& c : {Case{"gnarling", {0, 1, 2}, 1}, Case{"fortune", {4, 8}, 1}, Case{"timberking", {6, 9}, 1},
                          Case{"odys", {10, 15}, 2}}) {
        std::set<int> drops;
        // Rolls the loot directly, without a fight. Two hundred rolls make it very likely that
        // each possible number turns up.
        for (int i = 0; i < 200; ++i) {
            const auto loot = manager->GetLoot(route, *Enemy(c.enemy), false);
            drops.insert(CountIf(loot, [&](const LootInstance& each) { return each.SameLoot(gold); }));
            for (const LootInstance& each : loot) {
                if (!each.SameLoot(gold)) continue;
                // With 20 gold for an enemy, an entry holds 15 to 24; with a multiple of 2, it
                // holds 30 to 48.
                EXPECT_GE(each.quantity, c.doubling * (perEnemy - 5)) << c.enemy;
                EXPECT_LE(each.quantity, c.doubling * (perEnemy + 4)) << c.enemy;
            }
        }
        EXPECT_EQ(drops, c.drops) << c.enemy;
    }
}

TEST_F(BattleFlow, TheNewWordListShowsItsWordsByTopicAndThenTheBattle) {
    Open({Enemy("gnarling")});
    RunSeconds(1);
    int shown = 0;
    // Subscribed after the battle has opened, so the count covers only the moment when the list is
    // closed and the battle shows again.
    const Subscription watch = AdventureEvents::OnBattleVisible.Subscribe([&] { ++shown; });
    const auto& cards = App::curriculumManager->allFlashCards;
    encounter->ShowNewWordList({cards.begin(), cards.begin() + 3});
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("New Words"));
    EXPECT_TRUE(Shows(cards.front()->categoryData->categoryName));
    Tap("Continue");
    RunSeconds(1);
    EXPECT_FALSE(Shows("New Words"));
    EXPECT_EQ(shown, 1);
}

/// Plays every enemy with a deck of random cards, answering three questions in four rightly. Where plain damage meets
/// no defense, the number on the card or the intent is what the target loses.
TEST_F(BattleFlow, EveryEnemysBattleEndsOnceAndDealsTheDamageItShows) {
    std::vector<const PlayerCardData*> cards;
    // Wounds and unplayable cards are left out, as a random deck of them could leave the player
    // with nothing to do.
    for (const PlayerCardData* card : Definitions::All<PlayerCardData>()) {
        if (!card->IsWound() && !card->cardEffects.unplayableCardEffect) cards.push_back(card);
    }
    int cardsChecked = 0;
    int intentsChecked = 0;
    // Each enemy twice, with two decks, so that enough of its moves land.
    std::vector<const EnemyData*> enemies = Definitions::All<EnemyData>();
    enemies.insert(enemies.end(), enemies.begin(), enemies.end());
    for (const EnemyData* enemy : enemies) {
        CardStates deck;
        for (int i = 0; i < CardDeck::MIN_DECK_SIZE; ++i)
            deck.push_back(std::make_shared<CardState>(Random::Pick(cards)->id));
        // Replaced before the battle opens, because the battle deals its piles from the saved
        // deck.
        Story().cardLibrary->deck->cards = deck;
        results.clear();
        Open({enemy});

        int answers = 0;
        bool turnBegun = false;
        // A step is one card, one discard, one ended turn or one move of the enemy. The limit
        // turns a battle that hangs into a failed check.
        for (int step = 0; step < 2000 && !encounter->IsOver(); ++step) {
            if (!turn->TurnActive() || !turn->battleManager->deck) {
                turnBegun = false;
                // The enemy's move, from the moment it is shown until it has played out.
                const auto shown = [] { return Scenes::FindComponent<EnemyCardController>(); };
                RunUntil([&] { return encounter->IsOver() || turn->TurnActive() || shown(); });
                const Ref<EnemyCardController> move = shown();
                // The wait can also end because the battle is over or the enemy's turn passed
                // without a card. Then there is no move to measure.
                if (!move || encounter->IsOver()) continue;
                // Read while the move is shown. Without an enemy the text is empty, so there is no
                // value and the check is skipped.
                const auto value = ShownNumber(encounter->GetBattleManager()->Enemy()
                                                   ? Scenes::FindComponent<EnemyIntent>()->GetCurIntentDetails().value
                                                   : "");
                // Defense takes part of a blow, so the shown number is the loss only when there is
                // none.
                const bool check =
                    PlainDamage(*move->cardState) && value && Hero()->statusEffectManager->curDefense == 0;
                const float before = Hero()->health->health;
                // The move is gone once it has played out.
                const std::string name = move->cardState->cardData->cardName;
                // Healing while the move plays out (a leech's tick on the enemy) is not the blow's.
                float healed = 0;
                float last = before;
                // Adds up each rise in health from one look to the next. If health goes from 30 to
                // 32 and then to 25, 2 was healed, and the blow was 30 + 2 - 25 = 7.
                RunUntil([&] {
                    healed += std::max(0.0f, Hero()->health->health - last);
                    last = Hero()->health->health;
                    return encounter->IsOver() || turn->TurnActive() || !move;
                });
                // An enemy that a tick fells as its turn begins (a leech on it) deals no blow.
                const Ref<EnemyRunner> foe = encounter->GetBattleManager()->Enemy();
                // A blow that kills takes only the health that was left, so it says nothing about
                // the number shown.
                if (check && Hero()->health->health > 0 && foe && foe->health->health > 0) {
                    EXPECT_EQ(before + healed - Hero()->health->health, *value) << enemy->battlerName << ": " << name;
                    ++intentsChecked;
                }
                continue;
            }
            // The enemy's end-of-turn ticks may still be landing, 0.75 s apart.
            RunSeconds(std::exchange(turnBegun, true) ? 0.4 : 2.5);
            if (const auto view = Scenes::FindComponent<DiscardCardsView>(); view && !view->complete) {
                // An open discard view holds up the turn. The first cards that it lists are given
                // up, as many as it asks for, and the turn goes on in the next step.
                for (int i = 0; i < view->numCardsToDiscard; ++i) view->cards[i]->Select();
                view->DiscardCards();
                RunSeconds(1);
                continue;
            }
            const Ref<BattleCardController> card = FirstOrNull(
                turn->cardControllers, [](const Ref<BattleCardController>& each) { return each->EnoughResources(); });
            if (!card || turn->HandSize() == 0) {
                turn->EndPlayerTurn();
                continue;
            }
            // Answers 4, 8, 12 and so on are wrong.
            const bool right = ++answers % 4 != 0;
            const auto shown = ShownNumber(card->cardState->GetCardDescription());
            // A wrong answer leaves an enemy unhurt unless its boss effects are active; then the
            // card is expected to deal its number all the same, so it is checked too.
            const bool check = (right || enemy->BossEffectsActive()) && PlainDamage(*card->cardState) && shown &&
                               Foe()->statusEffectManager->curDefense == 0;
            const float before = Foe()->health->health;
            const std::string name = card->cardState->cardData->cardName;
            Play(card, right);
            // The card leaves the hand once it has been played, which marks the point where its
            // damage can be read.
            RunUntil(
                [&] { return encounter->IsOver() || !turn->TurnActive() || !Contains(turn->cardControllers, card); });
            // As with the hero, a killing blow is cut short by the health that was left and is not
            // compared.
            if (check && Foe()->health->health > 0) {
                EXPECT_EQ(before - Foe()->health->health, *shown) << enemy->battlerName << ": " << name;
                ++cardsChecked;
            }
            RunSeconds(1);
        }
        ASSERT_TRUE(encounter->IsOver()) << enemy->battlerName;
        RunSeconds(5);
        // The extra five seconds above would bring out a second report of the same fight.
        EXPECT_EQ(Count(results), 1) << enemy->battlerName;
        encounter->Destroy();
        RunFrames(2);
    }
    // The comparisons are skipped under many conditions. These minimums make sure that enough of
    // them really ran.
    EXPECT_GT(cardsChecked, 40);
    EXPECT_GT(intentsChecked, 20);
}

}  // namespace
}  // namespace Tessal
