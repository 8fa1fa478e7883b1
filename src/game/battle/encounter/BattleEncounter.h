#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/adventure/encounters/Encounter.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/questions/QuestionData.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class ActiveDeck;
class AudioController;
class BattleManager;
class CardDeck;
class EnemyIntent;
class FlashCardData;
class HeroState;
class Notice;
class PlayerRunner;
class RegionNodeData;
class RouteData;
class RunnerHud;
class TutorialController;

/// The root of every battle, whatever started it: it sets the battle up, sends the enemies in one after another, and
/// closes it with the reward banner and the run's record. It ends either by its banner or by a quit, never both.
class BattleEncounter : public Encounter {
public:
    enum class BattleType { Tutorial, Map, Invasion, Frontier };

    /// `forcedLevel` above 0 sets every enemy's level; `forcedDeck` replaces the saved deck.
    void InitializeMapNodeBattle(BattleType type, const RegionNodeData* node,
                                 const std::vector<const EnemyData*>& customEnemies, bool lastBattleNode,
                                 int forcedLevel, const CardDeck* forcedDeck = nullptr);
    /// The hero cannot die, and the quit button and the adrenaline meter are hidden.
    void InitializeTutorialBattle(std::vector<LootInstance> loot);
    void SetForcedLoot(std::vector<LootInstance> loot);
    /// Over the cover; the battle shows once it is closed.
    void ShowNewWordList(const std::vector<std::shared_ptr<FlashCardData>>& flashCardData);
    void OpenQuitConfirm();
    void EncounterComplete() override;
    /// Its end routine has begun, or the player has quit.
    bool IsOver() const { return ending || quit; }
    Ref<BattleManager> GetBattleManager() const { return battleManager; }

    BattleType battleType = BattleType::Map;
    std::vector<EnemyState> enemies;
    std::vector<LootInstance> foundLoot;
    int expGained = 0;
    bool encounterSuccess = false;

private:
    void OnCreate() override;
    void InitializeCommon(std::shared_ptr<ActiveDeck> battleDeck, bool lastBattleNode);
    void InitializePlayer(std::shared_ptr<ActiveDeck> battleDeck);
    void SetBackground();
    QuestionList GetQuestions() const;
    void InitializeEnemies(std::vector<EnemyState> enemyStates);
    void CreateEnemy(float distanceAway);
    void StartPrewarmingShaders(const ActiveDeck& battleDeck);
    Routine PlaceBackground();
    void ShowEncounter();
    Routine ShowEncounterRoutine();
    Routine PlayMusic();

    void OnBattleComplete(bool success);
    Routine EndEncounter(bool success, float delay);
    void OnBannerScreenEnd();
    void OnGotLoot(const std::vector<LootInstance>& lootList);
    void OnQuitNoticeButtonSelect(const std::string& noticeId, NoticeButton button);
    void OnEnemyDefeated(const Ref<EnemyRunner>& enemy);
    void ShowAdrenalineAfterTheBattleTutorial();

    SceneObject enemyContainer{this, "enemyContainer"};
    Setting<std::string> enemyTemplate{this, "enemyTemplate"};
    Link<PlayerRunner> playerRunner{this, "playerRunner"};
    Link<RunnerHud> enemyHud{this, "enemyHud"};
    Link<EnemyIntent> enemyIntent{this, "enemyIntent"};
    Link<BattleManager> battleManager{this, "battleManager"};
    SceneObject menuContainer{this, "menuContainer"};
    SceneObject overlayCanvas{this, "overlayCanvas"};
    Image bgTopSprite{this, "bgTopSprite"};
    CanvasGroup overlayCg{this, "overlayCg"};
    Button runButton{this, "runButton"};
    CanvasGroup combatSystemContainerContainerCg{this, "combatSystemContainerContainerCg"};
    /// The tutorial battle hides the adrenaline meter until the first of these has ended, and then shows it with the
    /// second: its deck holds a finisher.
    Link<TutorialController> battleTutorial{this, "battleTutorial", Need::Optional};
    Link<TutorialController> adrenalineTutorial{this, "adrenalineTutorial", Need::Optional};
    SceneObject shaderPrewarmer{this, "shaderPrewarmer"};

    const RegionNodeData* nodeData = nullptr;
    const RouteData* route = nullptr;
    std::shared_ptr<ActiveDeck> deck;
    std::shared_ptr<HeroState> heroState;
    int encounterIndex = 0;
    EnemyState curEncounter;
    std::vector<Ref<EnemyRunner>> enemyRunners;
    std::vector<LootInstance> forcedLoot;
    bool hasForcedLoot = false;
    Ref<Notice> quitNotice;
    Tween coverFade;
    /// The end routine and a quit exclude each other: whichever starts first wins.
    bool ending = false;
    bool quit = false;
    bool completed = false;
};

}  // namespace Tessal
