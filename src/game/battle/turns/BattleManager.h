#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/learning/questions/QuestionData.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class ActiveDeck;
class AdrenalineSystem;
class BattleCardController;
class CardSelectPhase;
class EnemyRunner;
class EnemyTurnPhase;
class PlayerRunner;
class QuestionAnswerPhase;
class ResourceLootData;
class RouteData;
class TutorialController;
struct EnemyState;

/// The turn loop of a battle: who strikes first, the alternating turns, and the end of each fight, which it reports
/// once through AdventureEvents::OnBattleComplete.
class BattleManager : public Component {
public:
    /// `route` is null outside a run's route.
    void Initialize(const RouteData* route, Ref<PlayerRunner> player, std::shared_ptr<ActiveDeck> battleDeck,
                    const QuestionList& questionDataList, bool isLastBattleNode);
    void SetEnemies(const std::vector<EnemyState>& enemies);

    Ref<EnemyRunner> Enemy() const;
    bool BattleComplete() const { return curEnemyNumber >= numEnemies; }
    bool LastEnemyOfLastBattle() const { return lastBattleNode && BattleComplete(); }
    bool HasAdrenaline() const { return static_cast<bool>(adrenalineSystem); }

    /// Drawn for a defeated enemy: the route's table, gold by the enemy's type, and the goal's last drop.
    std::vector<LootInstance> GetLoot(const RouteData* lootRoute, const EnemyData& enemy, bool lastEnemy) const;
    LootInstance GetGoldDrops(EnemyData::EnemyType enemyType) const;

    Ref<AdrenalineSystem> adrenalineSystem;
    Link<CardSelectPhase> cardSelectPhase{this, "cardSelectPhase"};
    Link<QuestionAnswerPhase> questionAnswerPhase{this, "questionAnswerPhase"};
    Link<EnemyTurnPhase> enemyTurnPhase{this, "enemyTurnPhase"};
    std::shared_ptr<ActiveDeck> deck;
    Ref<PlayerRunner> playerRunner;
    int numEnemies = 0;
    int curEnemyNumber = 0;

private:
    void OnCreate() override;
    void SetCombatSystem();
    bool PlayerAlive() const;
    bool EnemyAlive() const;

    void StartBattle();
    void ShowTutorials();
    void StartEnemyTurn();
    Routine StartPlayerTurn(float delay);
    /// On the phase banner, in the banner's colour for whose turn it is.
    Routine ShowPhaseText(std::string text, float duration, float delay, std::string tone);

    void OnPlayerDefeated();
    void OnEnemyDefeated(const Ref<EnemyRunner>& enemy);
    void OnCardChosen(const Ref<BattleCardController>& card);
    void OnCardUse(const Ref<BattleCardController>& card);
    void OnCardDiscard(const Ref<BattleCardController>& card);
    void OnQuestionPhaseComplete(const Ref<BattleCardController>& cardUsed);
    Routine OnPlayerTurnComplete();
    void OnEnemyTurnComplete();

    void ProcessEnemyDefeat();
    Routine ProcessDefeatAfterStatusTicks(bool didFlee);
    void SpawnLoot();
    Routine EndBattle(float delay, bool success);

    Setting<Sound> sfxEnemyDownCheer{this, "sfxEnemyDownCheer"};
    Setting<Sound> sfxTurnChange{this, "sfxTurnChange"};
    SceneObject phaseBanner{this, "phaseBanner"};
    Text phaseText{this, "phaseBanner.label"};
    SceneObject combatSystemContainer{this, "combatSystemContainer"};
    Setting<std::string> adrenalineSystemTemplate{this, "adrenalineSystemTemplate"};
    Link<TutorialController> weaponAbilityTutorial{this, "weaponAbilityTutorial", Need::Optional};
    Links<TutorialController> tutorials{this, "tutorials"};
    Setting<const ResourceLootData*> goldData{this, "goldData"};

    const RouteData* route = nullptr;
    Vec2 originalPhaseTextPos;
    bool lastBattleNode = false;

    /// Of the current fight: its defeat is processed once, and its end reported once.
    bool enemyDefeatProcessed = false;
    bool fightEnded = false;
    bool playerTurnPending = false;
    bool cardInPlay = false;
    bool enemyTurnRunning = false;
    RoutineHandle pendingPlayerTurn;
    RoutineHandle pendingVictory;
};

}  // namespace Tessal
