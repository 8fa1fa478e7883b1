/*
 * Drives a battle from one turn to the next and decides when it ends. StartBattle clears the flags
 * and gives the first turn to one side; from then on, events from the card, question and enemy
 * phases move it along. Deaths can come at nearly any point, so flags record whether a card is in
 * play, an enemy turn is running or a player turn is waiting, and the defeat is handled once at a
 * fitting moment. Victory and defeat both pass through EndBattle after a delay, which reports the
 * result. Initialize must run before a battle starts.
 */
#include "game/battle/turns/BattleManager.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/battle/runners/LootSpawner.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/battle/turns/ActiveDeck.h"
#include "game/battle/turns/AdrenalineSystem.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/battle/turns/EnemyTurnPhase.h"
#include "game/battle/turns/QuestionAnswerPhase.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/devtools/GameSettings.h"
#include "game/onboarding/tutorials/TutorialController.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

constexpr float FirstPlayerTurnDelay = 0.3f;
constexpr float NextPlayerTurnDelay = 1;
constexpr float TutorialDelay = 2.3f;
constexpr float PhaseTextShift = 100;
constexpr float PhaseTextFade = 0.25f;
constexpr float VictoryEndDelay = 2;
constexpr float DefeatEndDelay = 1.25f;

}  // namespace

TESSAL_COMPONENT(BattleManager);

void BattleManager::OnCreate() {
    Subscribe(AdventureEvents::OnBattleEnter, &BattleManager::StartBattle);
    Subscribe(AdventureEvents::OnPlayerDefeated, &BattleManager::OnPlayerDefeated);
    Subscribe(AdventureEvents::OnEnemyDefeated, &BattleManager::OnEnemyDefeated);
    Subscribe(AdventureEvents::OnCardChosen, &BattleManager::OnCardChosen);
    Subscribe(AdventureEvents::OnCardUse, &BattleManager::OnCardUse);
    Subscribe(AdventureEvents::OnCardDiscard, &BattleManager::OnCardDiscard);
    Subscribe(AdventureEvents::OnQuestionPhaseComplete, &BattleManager::OnQuestionPhaseComplete);
    Subscribe(AdventureEvents::OnPlayerTurnComplete, [this] { StartRoutine(OnPlayerTurnComplete()); });
    Subscribe(AdventureEvents::OnEnemyTurnComplete, &BattleManager::OnEnemyTurnComplete);
    phaseBanner.SetAlpha(0);
}

void BattleManager::Initialize(const RouteData* battleRoute, Ref<PlayerRunner> player,
                               std::shared_ptr<ActiveDeck> battleDeck, const QuestionList& questionDataList,
                               bool isLastBattleNode) {
    route = battleRoute;
    playerRunner = std::move(player);
    deck = std::move(battleDeck);
    lastBattleNode = isLastBattleNode;
    cardSelectPhase->Initialize();
    questionAnswerPhase->Initialize(questionDataList);
    enemyTurnPhase->Initialize(playerRunner);
    // Must be read before a banner plays, because ShowPhaseText moves it and returns it to this
    // place.
    originalPhaseTextPos = phaseBanner.LocalPosition();
    SetCombatSystem();
    // Wounds carried over from earlier in the adventure are shuffled into the new deck.
    if (CardAdventureState::OnAdventure()) deck->AddWoundCards(App::StoryState()->curAdventure->woundIds);
}

void BattleManager::SetCombatSystem() {
    adrenalineSystem = Instantiate<AdrenalineSystem>(*adrenalineSystemTemplate, combatSystemContainer);
    adrenalineSystem->InitializeNotches();
}

void BattleManager::SetEnemies(const std::vector<EnemyState>& enemies) {
    numEnemies = Count(enemies);
    // Counts the enemies that are beaten or have fled, and goes up in ProcessEnemyDefeat.
    curEnemyNumber = 0;
}

Ref<EnemyRunner> BattleManager::Enemy() const {
    // The hero's target is the one record of the current enemy. It is empty until the hero has
    // been given one, so code that reads its data relies on the enemy having been announced.
    return playerRunner ? playerRunner->enemy : Ref<EnemyRunner>();
}

bool BattleManager::PlayerAlive() const {
    return playerRunner && playerRunner->isAlive;
}

bool BattleManager::EnemyAlive() const {
    const Ref<EnemyRunner> enemy = Enemy();
    return enemy && enemy->isAlive;
}

// ---- Turns

void BattleManager::StartBattle() {
    // Left over from the last fight, these flags would make the guards below ignore this enemy's
    // death or block the end of the battle.
    enemyDefeatProcessed = false;
    fightEnded = false;
    cardInPlay = false;
    enemyTurnRunning = false;
    enemyTurnPhase->InitializeEncounter();
    if (Enemy()->data->firstStrike) {
        StartEnemyTurn();
    } else {
        // The handle is kept so that an enemy's death during the wait can stop the turn.
        pendingPlayerTurn = StartRoutine(StartPlayerTurn(FirstPlayerTurnDelay));
    }
    ShowTutorials();
}

void BattleManager::ShowTutorials() {
    const EnemyData* enemy = Enemy()->data;
    for (const Ref<TutorialController>& tutorial : tutorials) {
        if (!tutorial || !tutorial->ShouldBeShown()) continue;
        // A tutorial tied to an enemy waits for that one; without an enemy it fits any fight.
        if (*tutorial->showOnEnemy && *tutorial->showOnEnemy != enemy) continue;
        tutorial->Initialize();
        tutorial->Show(TutorialDelay);
        // At most one tutorial is shown per battle start, so the weapon ability's turn comes when
        // none of the list applied.
        return;
    }
    const auto adventure = App::StoryState();
    const bool hasQuickDraw = adventure && adventure->cardLibrary->deck->HasQuickDrawAbility();
    if (hasQuickDraw && weaponAbilityTutorial && weaponAbilityTutorial->ShouldBeShown()) {
        weaponAbilityTutorial->Initialize();
        weaponAbilityTutorial->Show(TutorialDelay);
    }
}

Routine BattleManager::StartPlayerTurn(float delay) {
    if (!PlayerAlive()) co_return;
    // Marks the wait during which OnEnemyDefeated may stop this routine.
    playerTurnPending = true;
    StartRoutine(ShowPhaseText("YOUR TURN", 0.75f, 0.5f, "green"));
    AudioEvents::FirePlaySfx(sfxTurnChange, 0.5f);
    co_await Seconds(delay);
    playerTurnPending = false;
    // A death out of turn (poison, late thorns) cancels the turn that was coming.
    if (!PlayerAlive() || !EnemyAlive() || fightEnded) co_return;

    // Defense and statuses are settled before the player can choose cards.
    playerRunner->StartTurn();
    cardSelectPhase->StartPhase(deck);
    if (App::settings->unlimitedAdrenaline) {
        // The meter clamps this to its maximum, so it simply fills up.
        adrenalineSystem->IncrementAdrenaline(100, true, 0);
    } else {
        // Each turn costs one point, and an empty meter stays at 0.
        adrenalineSystem->IncrementAdrenaline(-1, true, 1.25f);
    }
}

void BattleManager::StartEnemyTurn() {
    // While this is set, an enemy's death is left for OnEnemyTurnComplete to process.
    enemyTurnRunning = true;
    StartRoutine(ShowPhaseText("ENEMY TURN", 0.75f, 0.25f, "red"));
    AudioEvents::FirePlaySfx(sfxTurnChange, 0.25f);
    StartRoutine(enemyTurnPhase->StartPhase(0));
}

// Slides the banner in from the right, holds it, and lets it out to the left. The fades run
// alongside the moves, since just the moves are awaited. "YOUR TURN" takes 0.5 + 0.25 + 0.75 +
// 0.25 = 1.75 s, so the turn itself starts while it is still showing. The strings are taken by
// value to last through the waits.
Routine BattleManager::ShowPhaseText(std::string text, float duration, float delay, std::string tone) {
    co_await Seconds(delay);
    phaseText.SetText(text);
    phaseBanner.Set("tone", tone);
    phaseBanner.FadeTo(1, PhaseTextFade);
    phaseBanner.SetLocalPosition({originalPhaseTextPos.x + PhaseTextShift, originalPhaseTextPos.y});
    co_await phaseBanner.MoveLocalXTo(originalPhaseTextPos.x, PhaseTextFade).SetEase(Ease::OutQuad);
    co_await Seconds(duration);
    phaseBanner.FadeTo(0, PhaseTextFade);
    co_await phaseBanner.MoveLocalXTo(originalPhaseTextPos.x - PhaseTextShift, PhaseTextFade).SetEase(Ease::InQuad);
    phaseBanner.SetLocalPosition(originalPhaseTextPos);
}

// ---- Cards

void BattleManager::OnCardChosen(const Ref<BattleCardController>& card) {
    if (!PlayerAlive()) return;
    // From here until the question phase completes, an enemy's death is held back, so that the
    // card can finish first.
    cardInPlay = true;
    questionAnswerPhase->StartPhase(card, Enemy()->data->BossEffectsActive());
}

void BattleManager::OnCardUse(const Ref<BattleCardController>& card) {
    if (!PlayerAlive()) return;
    const auto cardState = card->cardState;
    playerRunner->StartRoutine(playerRunner->UseCard(cardState, Enemy(), 0, deck));
}

void BattleManager::OnCardDiscard(const Ref<BattleCardController>& card) {
    deck->AddToDiscard(card->cardState);
}

void BattleManager::OnQuestionPhaseComplete(const Ref<BattleCardController>& cardUsed) {
    // Cleared before the early returns, or later deaths out of turn would go on being ignored.
    cardInPlay = false;
    if (!PlayerAlive()) return;
    if (!EnemyAlive()) {
        // The card has killed the enemy: the player's turn is closed before the defeat is
        // processed, and no enemy turn follows from here.
        cardSelectPhase->EndPlayerTurn();
        ProcessEnemyDefeat();
        return;
    }
    cardSelectPhase->RestartPhase(cardUsed, 0.25f);
    // The value may have changed during the question without the notches, which now catch up.
    if (HasAdrenaline()) adrenalineSystem->UpdateNotches(0.7f);
}

// ---- Switching sides

Routine BattleManager::OnPlayerTurnComplete() {
    co_await EndOfFrame();
    const bool enemyAlive = EnemyAlive();
    // With the enemy dead and the battle complete, the hero's turn isn't ended, which spares him
    // the ticks of its end.
    if (enemyAlive || !BattleComplete()) playerRunner->EndTurn();
    if (enemyAlive) StartEnemyTurn();
}

void BattleManager::OnEnemyTurnComplete() {
    // Cleared before EndTurn, whose ticks can kill the enemy; OnEnemyDefeated would otherwise pass
    // over that death.
    enemyTurnRunning = false;
    const Ref<EnemyRunner> enemy = Enemy();
    // An enemy that flees counts as beaten here, though it brings no loot.
    if (enemy && enemy->isAlive && !enemy->isFleeing) {
        enemy->EndTurn();
        pendingPlayerTurn = StartRoutine(StartPlayerTurn(NextPlayerTurnDelay));
    } else if (PlayerAlive()) {
        ProcessEnemyDefeat();
    }
}

// ---- The end of a fight

void BattleManager::OnEnemyDefeated(const Ref<EnemyRunner>& enemy) {
    // Deaths in a card's use or in the enemy's own turn are processed when those end; this catches the rest, such as
    // the enemy's end-of-turn poison or thorns that land after its turn.
    if (enemy != Enemy() || cardInPlay || enemyTurnRunning || enemyDefeatProcessed) return;
    if (!PlayerAlive()) return;
    if (playerTurnPending) pendingPlayerTurn.Stop();
    // A stopped routine can't clear its own flag, so it is done here.
    playerTurnPending = false;
    if (cardSelectPhase->TurnActive()) {
        cardSelectPhase->EndPlayerTurn();
    }
    ProcessEnemyDefeat();
}

void BattleManager::ProcessEnemyDefeat() {
    // Several paths can lead here for the same death; the first one sets the flag and the others
    // return, so the enemy is counted once.
    if (std::exchange(enemyDefeatProcessed, true)) return;
    Log::Info("TEST: Enemy Defeat");
    const bool didFlee = Enemy()->isFleeing;
    // Raised before the routine starts, because SpawnLoot compares it with the number of enemies
    // to find the last one.
    ++curEnemyNumber;
    StartRoutine(ProcessDefeatAfterStatusTicks(didFlee));
}

Routine BattleManager::ProcessDefeatAfterStatusTicks(bool didFlee) {
    // Gives ticks still under way a few frames to take effect. If they kill the hero too, no
    // victory is shown.
    co_await Frames(3);
    if (!PlayerAlive() || fightEnded) co_return;
    AudioEvents::FirePlaySfx(sfxEnemyDownCheer, 0.65f);
    StartRoutine(ShowPhaseText("VICTORY!", 1, 0.5f, "gold"));
    const bool loop = BattleComplete();
    DelaySeconds(0.5f, [this, loop] {
        // Asked again, as the hero may die during the half second.
        if (PlayerAlive()) playerRunner->PlayVictoryAnimation(loop);
    });
    // Kept so that OnPlayerDefeated can stop the victory before it is reported.
    pendingVictory = StartRoutine(EndBattle(VictoryEndDelay, true));
    if (route && !didFlee) SpawnLoot();
}

void BattleManager::OnPlayerDefeated() {
    if (fightEnded) {
        // Between a won fight and the next enemy's arrival, the loss ends the fight that was coming.
        if (BattleComplete()) return;
        // Without this, EndBattle would find the fight already ended and the defeat would go
        // unreported.
        fightEnded = false;
    }
    // A success not yet reported gives way to the hero's death.
    pendingVictory.Stop();
    StartRoutine(EndBattle(DefeatEndDelay, false));
}

Routine BattleManager::EndBattle(float delay, bool success) {
    co_await Seconds(delay);
    // Tested after the wait: when two endings are on their way, the first to wake sets the flag
    // and the other leaves without a report.
    if (std::exchange(fightEnded, true)) co_return;
    if (success && !PlayerAlive()) co_return;
    AdventureEvents::FireBattleComplete(success);
}

void BattleManager::SpawnLoot() {
    // Needs both the last battle node and the last enemy in it: with 3 enemies, the third defeat
    // makes the count 3 and the test true.
    const bool lastEnemy = lastBattleNode && curEnemyNumber >= numEnemies;
    const Ref<EnemyRunner> enemy = Enemy();
    const std::vector<LootInstance> loot = GetLoot(route, *enemy->data, lastEnemy);
    if (enemy->lootSpawner) enemy->lootSpawner->SpawnLootInWorld(loot);
    // The loot is announced even when the enemy has no spawner to show it.
    AdventureEvents::FireGotLoot(loot);
}

std::vector<LootInstance> BattleManager::GetLoot(const RouteData* lootRoute, const EnemyData& enemy,
                                                 bool lastEnemy) const {
    std::vector<LootInstance> loot = lootRoute->LootTable().GetLootDrop(0);
    const int roll = enemy.IsNormal() ? Random::Range(0, 3) : Random::Range(2, 4);
    // A multiple of 2 or more guarantees gold: with a multiple of 3, a roll of 0 counts as 1 and
    // gives 3 drops, and a roll of 2 gives 6. Below that the roll stands, and 0 means no gold.
    const int drops = enemy.goldMultiple >= 2 ? enemy.goldMultiple * std::max(roll, 1) : roll;
    for (int i = 0; i < drops; ++i) loot.push_back(GetGoldDrops(enemy.type));

    const RouteGoalData* goal = lootRoute->CurGoal();
    // The goal's own table is added on top of the route's loot, and only for the last enemy.
    if (goal && lastEnemy && !goal->lastEnemyDropTable.lootDrops.empty()) {
        Append(loot, goal->lastEnemyDropTable.GetLootDrop(0));
    }
    return loot;
}

LootInstance BattleManager::GetGoldDrops(EnemyData::EnemyType enemyType) const {
    const int perEnemy = App::remoteConfig->GetInt("gold_per_enemy");
    // The amount varies by 5 around the configured value: 20 gives a roll that starts at 15. A
    // boss doubles the result.
    int quantity = Random::Range(perEnemy - 5, perEnemy + 5);
    if (enemyType == EnemyData::EnemyType::Boss) quantity *= 2;
    // A small configured value can make the roll zero or negative: 2 can give -3, which is raised
    // to 1, so a gold drop is never empty.
    return LootInstance(goldData, std::max(1, quantity));
}

}  // namespace Tessal
