#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/ScrollView.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

class AdventureState;
class BaseNodeController;
class CutsceneManager;
class EnemyData;
class Encounter;
class EventBox;
class HubData;
class RouteData;
class TutorialController;

/// Runs a route in the adventure scene: builds its nodes, opens what each node leads to, moves on as they are
/// completed, and ends the run. It keeps the run record that it found for as long as the scene lasts, and nothing it
/// does after the run has ended changes the record or leaves the scene again.
class MapController : public Component {
public:
    /// The buttons of the scene.
    void OpenCampNotice();
    void OpenDifficultySelect();
    /// Completes the current node at once, in debug builds only.
    void SpoofNodeComplete();

    Ref<BaseNodeController> CurNode() const;
    bool OnFinalNode() const;
    bool OnFinalBattleNode() const;

    const RouteData* route = nullptr;
    std::vector<Ref<BaseNodeController>> nodes;
    std::shared_ptr<AdventureState> adventureState;
    bool routeComplete = false;
    /// Set once the run has ended.
    bool adventureEnded = false;
    Ref<Encounter> curEncounter;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadMap();
    void AddNodesToMap();
    std::string GetNodeTemplate(RouteNodeType type) const;
    void ScrollToCurrentNode(float duration, float delay);
    void UpdateProgressBar(float duration, float delay);

    void StartBattleIfLoaded();
    void OnBattleNodeSelect();
    void StartNodeSelect(const std::string& encounterTemplate, const std::vector<const EnemyData*>& enemies);
    void StartCustomBattle(const std::vector<const EnemyData*>& enemies);
    /// Hands the node's enemies to a battle that has just been created.
    void InitializeBattle(const Ref<Encounter>& encounter, const std::vector<const EnemyData*>& enemies);
    void StartGatherNodeSelect();
    void ProcessEventNode();
    void ProcessRestNode();
    void ProcessTreasureNode();
    void ProcessPathNode();
    void ProcessHubNode();
    void SetNodeComplete();
    void GoToNextNode();
    void OnEncounterComplete(bool success);
    void OnBackToMap();
    void QuitEncounter();
    void CheckUnitComplete();
    void StartAdventureComplete();
    void OnBannerScreenEnd();
    void EndAdventure();
    void OnNoticeButtonSelect(const std::string& noticeId, NoticeButton button);
    void SetMapActive(bool active);
    /// Covers the map, then runs `then` under the cover.
    void CoverThen(std::function<void()> then);
    void Uncover(std::function<void()> then = {});

    SceneObject nodeList{this, "nodeList"};
    SceneObject encounterParent{this, "encounterParent"};
    SceneObject menuParent{this, "menuParent"};
    SceneObject adventureCanvas{this, "adventureCanvas"};
    SceneObject transitionOverlay{this, "transitionOverlay"};
    CanvasGroup mapCg{this, "mapCg"};
    Image progressBar{this, "progressBar"};
    Text routeName{this, "routeName"};
    Image background{this, "background"};
    ScrollView routeScrollRect{this, "routeScrollRect"};
    SceneObject scrollBlocker{this, "scrollBlocker"};
    Link<TutorialController> routeTutorial{this, "routeTutorial", Optional};
    /// Plays a rescued animal's cutscene and a quest's own; their nodes wait for its end, so a scene without one
    /// cannot be made.
    Link<CutsceneManager> cutsceneManager{this, "cutsceneManager"};
    SceneObject eventBox{this, "eventBox"};
    Button campButton{this, "campButton"};
    Button difficultyButton{this, "difficultyButton"};
    Button spoofButton{this, "spoofButton", Optional};

    Setting<std::string> bannerScreenTemplate{this, "bannerScreenTemplate", "BannerScreen"};
    Setting<std::string> difficultySelectTemplate{this, "difficultySelectTemplate", "GameDifficultyMenu"};
    Setting<std::string> battleTemplate{this, "battleTemplate", "Battle"};
    Setting<std::string> gatheringTemplate{this, "gatheringTemplate", "GatheringEncounter"};
    Setting<std::string> curriculumLoadingNoticeTemplate{this, "curriculumLoadingNoticeTemplate",
                                                         "CurriculumLoadingNotice"};
    Setting<Sound> sfxEncounterStart{this, "sfxEncounterStart", Sound("sfx/encounter-start")};
    Setting<Sound> sfxEvent{this, "sfxEvent", Sound("sfx/event")};
    Setting<Sound> sfxRest{this, "sfxRest", Sound("sfx/rest")};
};

}  // namespace Tessal
