#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class CardDeck;
class EnemyData;
class RouteData;

/// Where a new player's adventure begins: the intro, once, then the first battle, which leads to the camp.
class NewGameManager : public Component {
public:
    /// Seven cards, none of them chosen by the player.
    static CardDeck GetTutorialCardDeck();

private:
    void OnCreate() override;
    void OnStart() override;
    void StartCutscene();
    void EndScene();
    void DisableCutsceneComponents();
    Routine TryStartBattle(float delay);
    void StartBattle();
    void GoToCamp();

    SceneObject cutsceneParent{this, "cutsceneParent"};
    SceneObject battleParent{this, "battleParent"};
    Setting<std::vector<const EnemyData*>> tutorialEnemies{this, "tutorialEnemies"};
    Setting<const RouteData*> tutorialRouteData{this, "tutorialRouteData"};
    Setting<std::string> battleTemplate{this, "battleTemplate"};
    Setting<Sound> sfxEncounterStart{this, "sfxEncounterStart"};
    bool battleStarted = false;
    bool leaving = false;
};

}  // namespace Tessal
