/*
 * Puts a hero and enemies on a bare board and checks how they walk, fight, fall and flee, together
 * with what the HUD, the intent, the floating texts and the status icons show of it. The tests
 * drive the runners directly and start their routines themselves, as no turn system is there to do
 * it. Time is then run forward to a chosen moment and the state or screen is read. Runners, HUD
 * and intent talk through shared events, so handlers are subscribed before the action that fires
 * them. The last test uses a separate board for gauges and preview icons.
 */
#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Math.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Camera.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/cards/BattlerData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/cards/CardUseManager.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hud/BattleWidgets.h"
#include "game/battle/hud/EnemyIntent.h"
#include "game/battle/hud/FloatingText.h"
#include "game/battle/hud/RunnerHud.h"
#include "game/battle/hud/StatusEffectIcon.h"
#include "game/battle/hud/Tooltips.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/battle/runners/Health.h"
#include "game/battle/runners/LootSpawner.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/battle/turns/ActiveDeck.h"
#include "game/core/events/AdventureEvents.h"
#include "game/platform/avatar/Avatar.h"
#include "game/state/hero/HeroData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/LootInstance.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

// Gives the address of the shared definition, so a chosen move can be compared by pointer.
const EnemyCardData* Move(std::string_view name) {
    return &Definitions::Get<EnemyCardData>(name);
}

/// A hero in the battle's world, and the enemies' HUD and intent, without the battle's turns.
class Runners : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        board = Instantiate("RunnerBoard", App::OverlayParent());
        player = board.GetComponentInChildren<PlayerRunner>();
        intent = board.GetComponentInChildren<EnemyIntent>();
        // The board holds HUDs for both sides. The hero's is known from the player, so the
        // remaining one serves the enemies.
        for (const Ref<RunnerHud>& hud : board.GetComponentsInChildren<RunnerHud>()) {
            if (hud != player->hud) enemyHud = hud;
        }
        player->Initialize(Story().hero, std::make_shared<ActiveDeck>());
        RunFrames(2);
    }

    Ref<EnemyRunner> Spawn(std::string_view name, int level = 1) {
        // Placed under the hero's parent, so that both share one space and their positions can be
        // compared.
        const SceneObject made = Instantiate("EnemyRunner", player->self.Parent());
        const Ref<EnemyRunner> enemy = made.GetComponent<EnemyRunner>();
        // The enemy is set up in full before it is announced, since listeners to the event receive
        // the runner itself.
        Await(enemy->Initialize({&Definitions::Get<EnemyData>(name), level}, intent, enemyHud, 8));
        AdventureEvents::FireNewEnemy(enemy);
        return enemy;
    }

    /// Both walk in until the fight starts.
    Ref<EnemyRunner> Meet(std::string_view name) {
        const Ref<EnemyRunner> enemy = Spawn(name);
        bool entered = false;
        // Subscribed before the battle becomes visible, because that is what sets both runners
        // walking. The wait ends on the event itself, so it holds for enemies of different speeds.
        const Subscription entering = AdventureEvents::OnBattleEnter.Subscribe([&] { entered = true; });
        AdventureEvents::FireBattleVisible();
        RunUntil([&] { return entered; }, 20);
        return enemy;
    }

    // Takes level and health multiple from the enemy and applies the statuses of both sides, so
    // the move carries the enemy's own and the hero's influence on it.
    std::shared_ptr<BattleCardState> EnemyMove(const Ref<EnemyRunner>& enemy, std::string_view name) const {
        auto move = std::make_shared<BattleCardState>(Move(name), enemy->state.level, enemy->data->healthMultiple);
        move->ProcessStatusEffects(enemy->statusEffectManager);
        move->ProcessStatusEffects(player->statusEffectManager);
        return move;
    }

    static void Afflict(const Ref<Runner>& runner, const StatusEffectType& type) {
        // The state is built from the address of the type, so callers pass effects that live in
        // the definitions, not temporaries. The stacks are the effect's own number.
        runner->statusEffectManager->AddEffect(std::make_shared<StatusEffectState>(&type, type.numStacks, 1));
    }

    std::vector<Ref<StatusEffectIcon>> Icons(const Ref<RunnerHud>& hud) const {
        // Searches anew on each call; after a change of status, run a few frames first.
        return hud->self.GetComponentsInChildren<StatusEffectIcon>();
    }

    SceneObject board;
    Ref<PlayerRunner> player;
    Ref<EnemyIntent> intent;
    Ref<RunnerHud> enemyHud;
};

TEST_F(Runners, BothWalkInAndStopOneStrikeDistanceApart) {
    const Ref<EnemyRunner> enemy = Meet("bee");
    RunFrames(2);
    const float apart = enemy->self.Position().x - player->self.Position().x;
    EXPECT_NEAR(apart, enemy->data->strikeDistance, 0.25f);
    RunSeconds(2);
    // The first distance may be off by a quarter unit, but once they stand, neither may drift any
    // further.
    EXPECT_NEAR(enemy->self.Position().x - player->self.Position().x, apart, 1e-4f);
    EXPECT_TRUE(Shows("Bumbleguard"));
    const int health = static_cast<int>(enemy->health->maxHealth);
    // The one argument is used twice, so current and maximum health must be equal, as they are
    // before any hit.
    EXPECT_TRUE(Shows(fmt::format("{0} / {0} ", health)));
}

TEST_F(Runners, TheCameraFollowsTheFightUntilAnEnemyFalls) {
    const Camera camera = Camera::Main();
    const Ref<EnemyRunner> first = Meet("bee");
    RunSeconds(2);
    const float middle = 0.5f * (first->self.Position().x + player->self.Position().x);
    // While both stand, the camera centres on the point halfway between them.
    EXPECT_NEAR(camera.Position().x, middle, 0.05f);

    first->GetHit(9999);
    RunSeconds(1);
    const float held = camera.Position().x;
    const Ref<EnemyRunner> second = Spawn("boar");
    // Waits until the next enemy has come within 3 units to the right of the camera. A camera that
    // followed newcomers would have moved by then.
    RunUntil([&] { return second->IsEnabled() && second->health->isAlive && second->self.Position().x < held + 3; });
    EXPECT_NEAR(camera.Position().x, held, 1e-4f);
}

TEST_F(Runners, ABossKeepsItsHealthToItself) {
    const Ref<EnemyRunner> boss = Meet("royal-guard");
    // Without active boss effects the rest would test an ordinary enemy, so the test stops here.
    ASSERT_TRUE(boss->data->BossEffectsActive());
    RunSeconds(0.6);
    EXPECT_TRUE(Shows("Unknown"));
    // Even a hit that changes the health must not bring the numbers out.
    boss->GetHit(10);
    RunFrames(2);
    EXPECT_TRUE(Shows("Unknown"));
    EXPECT_FALSE(Shows(fmt::format(" / {} ", static_cast<int>(boss->health->maxHealth))));
}

TEST_F(Runners, DeathProtectionLeavesOnePointWhateverTheHit) {
    struct Case {
        float before;
        int damage;
        float after;
    };
    player->SetDeathProtection();
    // Protection holds back only what would take the hero below 1: 30 - 28 leaves 2 as usual,
    // while 30 - 40 stops at 1. It isn't used up by a hit, as it is set just once for all cases.
    // Negative damage does not heal, so 30 stays 30.
    for (const Case c : {Case{30, 40, 1}, {1, 12, 1}, {30, 29, 1}, {30, 28, 2}, {30, -5, 30}}) {
        player->health->health = c.before;
        player->GetHit(c.damage);
        EXPECT_EQ(player->health->health, c.after) << c.before << " hit by " << c.damage;
        EXPECT_EQ(player->isAlive, c.after > 0);
    }
}

TEST_F(Runners, TheHeroFallsOnceAndIsHitNoMore) {
    int defeats = 0;
    const Subscription defeat = AdventureEvents::OnPlayerDefeated.Subscribe([&] { ++defeats; });
    AdventureEvents::FireBattleVisible();
    player->GetHit(9999);
    player->GetHit(5);
    RunSeconds(1);
    EXPECT_EQ(defeats, 1);
    // The stored health does go below zero; only the text stops at 0. Code that reads the health
    // must therefore not expect zero as its lowest value.
    EXPECT_LT(player->health->health, 0);
    EXPECT_FALSE(player->health->isAlive);
    EXPECT_TRUE(Shows(fmt::format("0 / {} ", static_cast<int>(player->health->maxHealth))));
}

TEST_F(Runners, AFullBlockIsShownAMomentBeforeTheHitAndAPartialOneAtIt) {
    Meet("bee");
    RunSeconds(1);
    const Skeleton figure = player->self.GetComponentInChildren<Avatar>()->skeleton;
    // The camera drifts a little as the hero is pushed; a shake of the scene moves it by tens of units.
    const SceneObject scene = Scenes::FindWithTag("EncounterScene");
    const float sceneAtRest = scene.ScreenPosition().x;
    // Compares the scene's place on screen with its place at rest. The limit of 10 lies above the
    // small drift and below a real shake.
    const auto shaking = [&] { return std::abs(scene.ScreenPosition().x - sceneAtRest) > 10; };
    const HeroData& hero = *Story().hero->data;
    for (const auto& [block, animation] : {std::pair{BlockType::Full, hero.animBlockFull},
                                           {BlockType::Partial, hero.animBlockPartial},
                                           {BlockType::None, hero.animGetHit}}) {
        // The blow lands 0.5 seconds in. The first look at 0.42 comes just before it, when only a
        // full block has begun to show, and the second at 0.57 just after it.
        player->StartRoutine(player->StartHitAnimation(block, 0.5f));
        RunSeconds(0.42);
        EXPECT_EQ(figure.CurrentAnimation() == animation, block == BlockType::Full) << animation;
        EXPECT_FALSE(shaking()) << animation;
        RunSeconds(0.15);
        EXPECT_EQ(figure.CurrentAnimation(), animation);
        // The scene shakes with a blow that gets through, as it lands.
        EXPECT_EQ(shaking(), block != BlockType::Full) << animation;
        // Lets the shake and the animation die down before the next kind of block starts.
        RunSeconds(1.5);
    }
}

TEST_F(Runners, AFallenEnemyTakesItsHudIntentAndStatusesWithIt) {
    const Ref<EnemyRunner> enemy = Meet("bee");
    intent->SetEffect(EnemyMove(enemy, "bee.buzz-bump"));
    Afflict(enemy, *Move("bee.sting")->cardEffects.poisonCardEffect);
    RunSeconds(0.6);
    std::vector<Ref<EnemyRunner>> fallen;
    const Subscription falls =
        AdventureEvents::OnEnemyDefeated.Subscribe([&](const Ref<EnemyRunner>& runner) { fallen.push_back(runner); });
    enemy->GetHit(9999);
    // A second hit on a fallen enemy must not announce the defeat again; the list is checked for
    // one entry at the very end.
    enemy->GetHit(5);
    RunFrames(2);
    EXPECT_THAT(fallen, testing::ElementsAre(enemy));
    // The HUD is still fully visible right after the fall and goes only once the death animation
    // is over.
    EXPECT_EQ(enemyHud->self.Alpha(), 1);

    const float linger = enemy->data->deathAnimDuration;
    RunSeconds(linger + 0.6);
    EXPECT_NEAR(enemyHud->self.Alpha(), 0, 0.01f);
    EXPECT_NEAR(intent->self.Alpha(), 0, 0.01f);
    // The statuses outlast the HUD: at this point it has already faded, and they are cleared
    // within the next second.
    EXPECT_FALSE(enemy->statusEffectManager->statusEffects.empty());
    RunSeconds(1);
    EXPECT_TRUE(enemy->statusEffectManager->statusEffects.empty());
    EXPECT_THAT(fallen, testing::SizeIs(1));
}

TEST_F(Runners, TheIntentShowsTheDamageThatTheMoveDeals) {
    const Ref<EnemyRunner> enemy = Meet("glowcap");
    const auto fester = EnemyMove(enemy, "glowcap.fester");
    intent->SetEffect(fester);
    // The value shown is the finished damage for the enemy's level, before the hero is poisoned.
    EXPECT_EQ(intent->GetCurIntentDetails().value, "11");

    // Its extra damage counts only while its condition holds, and the hero's defense never lowers the preview.
    Afflict(player, *Move("glowcap.spore-cloud")->cardEffects.poisonCardEffect);
    player->statusEffectManager->IncrementDefense(20, 0);
    // The same move now reads 18 without being set again, because the details are worked out when
    // they are asked for. The 20 defense would otherwise have taken the number to 0.
    const EnemyIntent::Details details = intent->GetCurIntentDetails();
    EXPECT_EQ(details.value, "18");
    EXPECT_EQ(details.description, "The enemy will deal 18 damage next turn");

    // Against no defense, the number is what the hero loses.
    player->statusEffectManager->ResetDefense();
    const float before = player->health->health;
    intent->SetEffect(EnemyMove(enemy, "glowcap.staff-bonk"));
    const std::string shown = intent->GetCurIntentDetails().value;
    // The move is played from a fresh state equal to the one shown, so the preview and the actual
    // loss come from separate calculations.
    enemy->StartRoutine(enemy->UseCard(EnemyMove(enemy, "glowcap.staff-bonk"), player, 0, nullptr));
    RunSeconds(3);
    EXPECT_EQ(std::to_string(static_cast<int>(before - player->health->health)), shown);
}

TEST_F(Runners, AFallenEnemysMoveIsNotPlayedButItsTurnStillEnds) {
    const Ref<EnemyRunner> enemy = Meet("bee");
    int completed = 0;
    const Subscription completing = AdventureEvents::OnEnemyAbilityComplete.Subscribe([&] { ++completed; });
    const float before = player->health->health;
    enemy->StartRoutine(enemy->UseCard(EnemyMove(enemy, "bee.buzz-bump"), player, 2, nullptr));
    RunSeconds(1);
    // The enemy falls one second into the use, before its blow has landed. The completion event
    // must still come, once, because whoever waits for the end of the move would otherwise wait
    // forever.
    enemy->GetHit(9999);
    RunSeconds(3);
    EXPECT_EQ(player->health->health, before);
    EXPECT_EQ(completed, 1);
}

TEST_F(Runners, TheIntentHidesWhileTheEnemyIsUnpredictable) {
    const Ref<EnemyRunner> enemy = Meet("bee");
    std::vector<std::string> opened;
    const Subscription tooltips = AdventureEvents::OnOpenIntentTooltip.Subscribe(
        [&](const Sprite&, const std::string& title, const std::string& description) {
            opened.push_back(title + ": " + description);
        });
    intent->SetEffect(EnemyMove(enemy, "bee.buzz-bump"));
    intent->AddChargingEffect(3);
    // Changing the number on the icon does not touch the tooltip, which still speaks of 3 turns.
    intent->UpdateValue("2");
    intent->OpenTooltip();
    // Replaces the earlier charge and does not add to it, and a single turn gets its own wording
    // without a number.
    intent->AddChargingEffect(1);
    intent->OpenTooltip();
    Afflict(enemy, *Move("vaporwave.fade-out")->cardEffects.unpredictableEffect);
    // The status was added after the intent was set, so the intent is refreshed to take it in.
    // Being hidden then wins over charging.
    intent->RefreshEffect();
    intent->OpenTooltip();
    EXPECT_THAT(opened, testing::ElementsAre("Charging: The enemy will spend the next 3 turns charging an ability",
                                             "Charging: The enemy will spend the next turn charging an ability",
                                             "Hidden: The enemy intent is hidden by their Unpredictable buff"));

    // Once the status is gone, a newly set move is described in full again, with damage and status
    // effect joined in one title.
    enemy->statusEffectManager->RemoveAllEffects();
    intent->SetEffect(EnemyMove(enemy, "bee.sting"));
    RunSeconds(1);
    intent->OpenTooltip();
    EXPECT_EQ(opened.back(), "Damage + Debuff: The enemy will deal 7 damage and give you a negative status effect");
}

TEST_F(Runners, ANewEnemyStartsWithItsOwnDefenseAndStatuses) {
    const Ref<EnemyRunner> first = Meet("bee");
    Afflict(first, *Move("bee.sting")->cardEffects.poisonCardEffect);
    // Gives the first enemy a number and an icon on the HUD, so that leftovers would be noticed on
    // the second.
    first->statusEffectManager->IncrementDefense(7, 0);
    RunFrames(2);
    EXPECT_EQ(Count(Icons(enemyHud)), 1);
    EXPECT_TRUE(Shows("7"));

    // It flees with its statuses still on it, and the next one takes over the HUD.
    first->Flee(0);
    const Ref<EnemyRunner> second = Spawn("boar");
    // Hands the same HUD over to the second enemy; from here on it must follow only this one's
    // defense, health and statuses.
    enemyHud->Initialize(second->statusEffectManager, second->health, second->data->battlerName, false);
    RunFrames(2);
    EXPECT_TRUE(Icons(enemyHud).empty());
    EXPECT_FALSE(Shows("7"));
    EXPECT_TRUE(Shows(second->data->battlerName));

    // The fled one's changes are not shown on it either.
    Afflict(first, *Move("bee.sting")->cardEffects.poisonCardEffect);
    Afflict(second, *Move("glowcap.spore-cloud")->cardEffects.poisonCardEffect);
    RunFrames(2);
    // Both enemies have just received a status, so a HUD still listening to the first would show
    // two icons.
    EXPECT_EQ(Count(Icons(enemyHud)), 1);
}

TEST_F(Runners, AStatusIconOpensTheTooltipAtItsOwnFirstPage) {
    const Ref<EnemyRunner> enemy = Meet("bee");
    const CardEffects& fadeOut = Move("vaporwave.fade-out")->cardEffects;
    const CardEffects& sting = Move("bee.sting")->cardEffects;
    Afflict(enemy, *sting.poisonCardEffect);
    Afflict(enemy, *fadeOut.unpredictableEffect);
    RunFrames(2);
    const auto icons = Icons(enemyHud);
    ASSERT_EQ(Count(icons), 2);
    // The second icon belongs to the status added last. Opening it must lead to that status's page
    // and not to the start of the whole list.
    icons[1]->ShowTooltip();
    RunFrames(2);
    const Ref<EffectTooltip> tooltip = App::OverlayParent().GetComponentInChildren<EffectTooltip>();
    ASSERT_TRUE(tooltip);
    const auto pages = fadeOut.unpredictableEffect->GetTooltip(100);
    EXPECT_TRUE(Shows(pages.front().title));

    // The pages wrap both ways.
    const int count = Count(tooltip->tooltips);
    const int start = tooltip->index;
    // As many steps as there are pages lead back to the start.
    for (int i = 0; i < count; ++i) tooltip->Next();
    EXPECT_EQ(tooltip->index, start);
    tooltip->Back();
    // Adding the count before the remainder keeps the result from going negative: with 3 pages,
    // going back from 0 gives (0 + 2) % 3 = 2.
    EXPECT_EQ(tooltip->index, (start + count - 1) % count);
    tooltip->Close();
}

TEST_F(Runners, TextsStackWhileTheyShowAndStartLowAgainOnceGone) {
    // Reads the heights of the texts that are still there, in the order in which they are found.
    const auto heights = [&] {
        std::vector<float> ys;
        for (const Ref<FloatingText>& text : player->self.GetComponentsInChildren<FloatingText>()) {
            ys.push_back(text->self.LocalPosition().y);
        }
        return ys;
    };
    player->floatingTextGenerator->Generate(player, "5", FloatingText::FloatingTextType::Damage);
    player->floatingTextGenerator->Generate(player, "Blocked!", FloatingText::FloatingTextType::GoodStatus);
    // The second text comes 0.7 above the first because that one is still showing.
    EXPECT_THAT(heights(),
                testing::ElementsAre(testing::FloatEq(player->height), testing::FloatEq(player->height + 0.7f)));
    RunSeconds(2);
    EXPECT_TRUE(heights().empty());
    // With the earlier texts gone, the stack begins at the runner's own height again.
    player->floatingTextGenerator->Generate(player, "3", FloatingText::FloatingTextType::Heal);
    EXPECT_THAT(heights(), testing::ElementsAre(testing::FloatEq(player->height)));
}

TEST_F(Runners, LootSpreadsAroundTheEnemyAndFades) {
    const Ref<EnemyRunner> enemy = Spawn("bee");
    // Pieces lie one unit apart. Two straddle the enemy at half a unit each, while four run from
    // -1 to 2 and so reach further to the right.
    const std::vector<std::pair<int, std::vector<float>>> cases = {
        {1, {0}}, {2, {-0.5f, 0.5f}}, {3, {-1, 0, 1}}, {4, {-1, 0, 1, 2}}};
    for (const auto& [count, offsets] : cases) {
        enemy->lootSpawner->SpawnLootInWorld(std::vector<LootInstance>(count, LootInstance::GoldInstance(5)));
        // By now the pieces have landed but not yet faded; the longer wait below covers the
        // fading, and also clears the way for the next count.
        RunSeconds(0.75);
        const Vec2 origin = enemy->lootSpawner->self.Position();
        std::vector<float> landed;
        for (const Ref<LootController>& icon : enemy->self.GetComponentsInChildren<LootController>()) {
            landed.push_back(icon->self.Position().x - origin.x);
            EXPECT_NEAR(icon->self.Position().y - origin.y, -0.2f, 1e-3f);
        }
        ASSERT_EQ(landed.size(), offsets.size());
        for (size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(landed[i], offsets[i], 1e-3f) << count;
        RunSeconds(2);
        EXPECT_TRUE(enemy->self.GetComponentsInChildren<LootController>().empty());
    }
}

TEST_F(Runners, ASecondPhaseBringsItsOwnMoves) {
    const Ref<EnemyRunner> enemy = Meet("sandman");
    enemy->StartRoutine(enemy->PhaseChange(1, 0));
    // Holds without any time having run, so the routine sets the phase in its first step. Phases
    // count from zero, which makes index 1 the second one.
    EXPECT_EQ(enemy->phaseNumber, 1);
    const std::vector<const EnemyCardData*>& moves = enemy->data->cardsByPhase[1].cards;
    // Several choices in a row, since a single one could match by luck.
    for (int i = 0; i < 6; ++i) {
        enemy->StartRoutine(enemy->QueueNextMove(0));
        RunFrames(1);
        EXPECT_TRUE(Contains(moves, enemy->nextMove->enemyCardData)) << enemy->nextMove->cardData->cardName;
    }
}

TEST_F(Runners, AFleeingEnemyTurnsTailAndKeepsGoing) {
    const Ref<EnemyRunner> enemy = Meet("bee");
    const float x = enemy->self.Position().x;
    enemy->Flee(0.5f);
    RunSeconds(0.4);
    // The delay of 0.5 seconds has not passed yet, so the enemy must still stand where it was.
    EXPECT_FALSE(enemy->isFleeing);
    EXPECT_NEAR(enemy->self.Position().x, x, 1e-4f);
    RunSeconds(1.6);
    EXPECT_TRUE(enemy->isFleeing);
    EXPECT_GT(enemy->self.Position().x, x + 3);
}

TEST_F(Runners, AStunBreaksACharge) {
    const Ref<EnemyRunner> enemy = Meet("dozer");
    enemy->nextMove = EnemyMove(enemy, "dozer.rude-awakening");
    enemy->chargingTurnsLeft = 2;
    // Turns left on the counter do not make a charge by themselves. Before the enemy's turn has
    // started it isn't charging, so the stun leaves the counter at 2.
    EXPECT_FALSE(enemy->IsCharging());
    enemy->StartRoutine(enemy->GetStunned(1, 0));
    RunFrames(2);
    EXPECT_EQ(enemy->chargingTurnsLeft, 2);

    enemy->StartTurn();
    // Set after StartTurn, so that the value is in place when the stun arrives.
    enemy->chargingTurnsLeft = 1;
    EXPECT_TRUE(enemy->IsCharging());
    enemy->StartRoutine(enemy->GetStunned(1, 0));
    RunFrames(2);
    EXPECT_FALSE(enemy->IsCharging());
    // The broken charge also costs the enemy the move itself: another one has been queued in its
    // place.
    EXPECT_NE(enemy->nextMove->cardData, Move("dozer.rude-awakening"));
}

TEST_F(Runners, FreeFinishersLastWhileTheStatusDoesAndTheQuickDrawCopyStaysFree) {
    const Ref<EnemyRunner> enemy = Meet("bee");
    const auto* finisher = &Definitions::Get<PlayerCardData>("colossal-strike");
    const auto inHand = std::make_shared<BattleCardState>(finisher, 1);
    const auto quickDraw = std::make_shared<BattleCardState>(finisher, 1);
    // Makes this copy free by itself, independent of any status.
    quickDraw->MakeFree();
    const auto costs = [](const BattleCardState& card) {
        return std::pair{card.TotalEnergyCost(), card.TotalAdrenalineCost()};
    };
    const std::pair full{finisher->energyCost, finisher->adrenalineUsed};
    const std::pair free{0, 0};

    Afflict(player, *Definitions::Get<PlayerCardData>("moment-of-glory").cardEffects.freeFinishersEffect);
    // A status on the other side must not disturb the hero's free finishers.
    Afflict(enemy, *Move("bee.sting")->cardEffects.poisonCardEffect);
    EXPECT_EQ(costs(*inHand), free);
    EXPECT_EQ(costs(*quickDraw), free);

    // The status ages away at the end of the hero's turn.
    player->statusEffectManager->AgeStatusEffects(CardEffectType::TickTime::EndOfTurn);
    EXPECT_FALSE(player->statusEffectManager->HasFreeFinishers());
    EXPECT_EQ(costs(*inHand), full);
    EXPECT_EQ(costs(*quickDraw), free);
}

TEST_F(Runners, DefenseTakesAHitFirstAndAShieldCrusherDoublesItAgainstDefenseOnly) {
    const Ref<EnemyRunner> enemy = Meet("ashaar");
    // The damage is worked out from the adventurer's level, as the cards below are, so the rows
    // hold at any level. With a base of 100, strike is 10 and crush 18.
    const int healthBase = BattlerData::GetBaseHealth(App::AdventurerLevel());
    const int strike = RoundToInt(0.1f * static_cast<float>(healthBase));
    const int crush = RoundToInt(0.18f * static_cast<float>(healthBase));
    struct Row {
        const char* card;
        int defense;
        int defenseLeft;
        int healthLost;
    };
    // For a base of 100: strike against 4 takes 6 health; against 12 it leaves 2 defense and takes
    // none. Shellcracker takes 18 without defense, but against 1 point it doubles to 36 and takes
    // 35.
    for (const Row& row : {Row{"strike", 4, 0, strike - 4}, Row{"strike", strike + 2, 2, 0},
                           Row{"shellcracker", 0, 0, crush}, Row{"shellcracker", 1, 0, 2 * crush - 1}}) {
        StatusEffectManager& defense = *enemy->statusEffectManager;
        // Moves the defense from whatever the last row left to this row's value, by adding the
        // difference.
        defense.IncrementDefense(row.defense - defense.curDefense, 0);
        const float before = enemy->health->health;
        const auto card =
            std::make_shared<BattleCardState>(&Definitions::Get<PlayerCardData>(row.card), App::AdventurerLevel());
        player->StartRoutine(player->UseCard(card, enemy, 0, std::make_shared<ActiveDeck>()));
        RunSeconds(3);
        EXPECT_EQ(defense.curDefense, row.defenseLeft) << row.card << " against " << row.defense;
        EXPECT_EQ(before - enemy->health->health, static_cast<float>(row.healthLost))
            << row.card << " against " << row.defense;
    }
}

TEST_F(Runners, StatusesAgeAtTheirOwnMomentAndReinforcedKeepsTheDefense) {
    using TickTime = CardEffectType::TickTime;
    const Ref<EnemyRunner> enemy = Meet("bee");
    StatusEffectManager& statuses = *enemy->statusEffectManager;
    // The argument only tells the lambda which effect type to look for; its value is not read. A
    // status that is absent counts as 0 stacks.
    const auto stacks = [&statuses]<class Effect>(const Effect*) {
        const StatusEffectState* state = statuses.Find<Effect>();
        return state ? state->numStacks : 0;
    };
    const CardEffects& dream = Move("sandman.bad-dream")->cardEffects;
    const auto* unpredictable = &*dream.unpredictableEffect;  // 3 stacks; skips its first ageing
    Afflict(enemy, *unpredictable);
    Afflict(enemy, *unpredictable);
    EXPECT_EQ(stacks(unpredictable), 6);
    // This status ages at the end of a turn, so the start changes nothing. The first end is the
    // skipped one, and the second takes 6 down to 5.
    statuses.AgeStatusEffects(TickTime::StartOfTurn);
    statuses.AgeStatusEffects(TickTime::EndOfTurn);
    EXPECT_EQ(stacks(unpredictable), 6);
    statuses.AgeStatusEffects(TickTime::EndOfTurn);
    EXPECT_EQ(stacks(unpredictable), 5);

    statuses.IncrementDefense(5, 0);
    EXPECT_EQ(statuses.MultiplyDefense(0.5f, 0), 2);  // 2.5 rounds to even
    // Works on the rounded 2, giving 3; from the unrounded 2.5 it would be 3.75 and round to 4.
    EXPECT_EQ(statuses.MultiplyDefense(1.5f, 0), 3);
    // Defense stops at zero and does not go into debt.
    statuses.IncrementDefense(-30, 0);
    EXPECT_EQ(statuses.curDefense, 0);

    // Two turns of Reinforced, aged at the start of the turn after the defense was kept.
    const auto* reinforced = &*Definitions::Get<PlayerCardData>("hold-the-line").cardEffects.reinforcedEffect;
    Afflict(enemy, *reinforced);
    statuses.IncrementDefense(9, 0);
    // The first two turns keep the 9. By the third the status has run out, so the start of the
    // turn clears the defense.
    for (const int defense : {9, 9, 0}) {
        enemy->StartTurn();
        EXPECT_EQ(statuses.curDefense, defense);
    }
    EXPECT_EQ(stacks(reinforced), 0);
}

using BattleBadges = GameTest;

TEST_F(BattleBadges, AMasteryGaugeFillsAfterItsDelayAndTurnsToItsMasteryColourOnlyWhenFull) {
    // These widgets need no story or battle, so the test goes only as far as the title screen.
    LaunchToTitle();
    const SceneObject board = Instantiate("BattleBadges", App::OverlayParent());
    RunFrames();
    const Ref<MasteryGauge> gauge = board.GetComponentInChildren<MasteryGauge>();
    const Image image{gauge->self};
    constexpr Color progress{0, 0, 1, 1};
    constexpr Color mastery{1, 0, 0, 1};
    // A gauge that starts out full has its mastery colour at once, without a fill.
    gauge->Initialize(1);
    EXPECT_EQ(image.GetColor(), mastery);
    for (const auto [end, colour] : {std::pair{0.7f, progress}, {1.f, mastery}}) {
        gauge->Initialize(0.2f);
        EXPECT_EQ(image.Fill(), 0.2f);
        EXPECT_EQ(image.GetColor(), progress);
        // Runs for 1 second after a delay of 0.5. At 0.45 nothing has moved, and at 1.55 the fill
        // has arrived. The colour is read later still, as it changes only after the fill.
        gauge->StartFill(end, 1, 0.5f);
        RunSeconds(0.45);
        EXPECT_EQ(image.Fill(), 0.2f) << end;
        RunSeconds(1.1);
        EXPECT_FLOAT_EQ(image.Fill(), end);
        RunSeconds(0.6);
        EXPECT_EQ(image.GetColor(), colour) << end;
    }

    const Ref<PreviewIcon> preview = board.GetComponentInChildren<PreviewIcon>();
    preview->Initialize("12");
    // The icon starts invisible and fades in, so the text is checked only after the wait.
    EXPECT_EQ(preview->self.Alpha(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(preview->self.Alpha(), 1);
    EXPECT_TRUE(Shows("12"));
    preview->Hide(0.5f);
    RunSeconds(0.3);
    // A fade of half a second is still under way at 0.3 and over at 0.6. Show must then bring the
    // same icon back without a new Initialize.
    EXPECT_GT(preview->self.Alpha(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(preview->self.Alpha(), 0);
    preview->Show();
    RunSeconds(0.3);
    EXPECT_EQ(preview->self.Alpha(), 1);
}

}  // namespace
}  // namespace Tessal
