/*
 * Runs the map of an adventure: it builds the route's nodes, opens what a node leads to, moves on
 * when one is done and ends the run. Nodes, encounters, banners and notices report through events,
 * which OnCreate ties to the handlers here. The saved adventureState says which node is current,
 * and the controllers in `nodes` are looked up by that id. Changes between map and encounter
 * happen under an overlay, through CoverThen and Uncover. Two flags guard the end: routeComplete
 * once the closing banner is up, and adventureEnded once the run is over, after which most
 * handlers return at once.
 */
#include "game/adventure/map/MapController.h"

#include <algorithm>
#include <stdexcept>

#include "base/Enum.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/encounters/Encounter.h"
#include "game/adventure/encounters/GameDifficultyMenu.h"
#include "game/adventure/gathering/GatheringEncounter.h"
#include "game/adventure/nodes/NodeControllers.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteAesthetic.h"
#include "game/adventure/world/RouteData.h"
#include "game/camp/cutscenes/CutsceneController.h"
#include "game/core/App.h"
#include "game/core/assets/AdventureAssets.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/core/notices/CurriculumLoadingNotice.h"
#include "game/core/notices/Notice.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/pages/UnitCompleteMenu.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/onboarding/tutorials/TutorialController.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {
namespace {

// Passed to the notice and compared in OnNoticeButtonSelect, which tells by it whose answer has
// come.
constexpr const char* CampNoticeId = "camp-notice";
constexpr float CoverSeconds = 0.5f;
/// Where the current node sits in the view: a little below the middle, so that the way ahead shows.
constexpr float CurrentNodePlace = 0.55f;

}  // namespace

TESSAL_COMPONENT(MapController);

void MapController::OnCreate() {
    // Before any node or encounter subscribes, so that the map has acted on an event before they hear it.
    Subscribe(AdventureEvents::OnEncounterComplete, &MapController::OnEncounterComplete);
    Subscribe(MapEvents::OnNodeComplete, &MapController::SetNodeComplete);
    Subscribe(AdventureEvents::OnBackToMap, &MapController::OnBackToMap);
    Subscribe(MapEvents::OnCustomBattleStart, &MapController::StartCustomBattle);
    Subscribe(MapEvents::OnBattleStart, &MapController::StartBattleIfLoaded);
    Subscribe(MapEvents::OnEventStart, &MapController::ProcessEventNode);
    Subscribe(MapEvents::OnAdventureComplete, &MapController::StartAdventureComplete);
    Subscribe(MapEvents::OnTreasureNodeStart, &MapController::ProcessTreasureNode);
    Subscribe(MapEvents::OnMaterialsNodeStart, &MapController::StartGatherNodeSelect);
    Subscribe(MapEvents::OnRestNodeStart, &MapController::ProcessRestNode);
    Subscribe(MapEvents::OnHubFound, &MapController::ProcessHubNode);
    // A closing banner may end by itself or through a cutscene that fades to black. Both lead to
    // the same handler, and if both arrive, EndAdventure ignores the second.
    Subscribe(CommonEvents::OnBannerScreenEnd, &MapController::OnBannerScreenEnd);
    Subscribe(CommonEvents::OnCutsceneFadeToBlack, &MapController::OnBannerScreenEnd);
    Subscribe(MapEvents::OnPathFound, &MapController::ProcessPathNode);
    Subscribe(MapEvents::OnNodeCompleteAnimationEnd, &MapController::GoToNextNode);
    Subscribe(CommonEvents::OnNoticeButtonSelect, &MapController::OnNoticeButtonSelect);
    Subscribe(AdventureEvents::OnQuitEncounter, &MapController::QuitEncounter);

    campButton.OnTap(this, &MapController::OpenCampNotice);
    difficultyButton.OnTap(this, &MapController::OpenDifficultySelect);
    // The scene may leave this button out, so it is tested before use.
    if (spoofButton) {
        spoofButton.SetActive(App::IsDebugBuild());
        spoofButton.OnTap(this, &MapController::SpoofNodeComplete);
    }
}

void MapController::OnStart() {
    // Without a current adventure the state stays null, which LoadMap takes as having no run.
    if (const auto adventure = App::CurCardAdventure()) adventureState = adventure->curAdventure;
    progressBar.SetFill(0);
    transitionOverlay.SetAlpha(0);
    StartRoutine(LoadMap());
}

// ---- Building the map

Routine MapController::LoadMap() {
    // Until this resumes, `route` is unset and `nodes` is empty, so CurNode finds nothing.
    co_await EndOfFrame();
    if (!adventureState || !adventureState->IsActive()) {
        // Nothing to show: the run ended in another scene, or was never started.
        Log::Warning("The adventure scene opened without a run");
        // The flag is set by hand here because EndAdventure works on the current adventure, which
        // may not exist. It keeps later events from acting on a map that was never built.
        adventureEnded = true;
        App::StartFadeToScene(SceneName::Camp, false);
        co_return;
    }
    route = App::assets->GetRoute(adventureState->routeId);
    if (!adventureState->RouteGenerated() && !route->GetFinalNodeData(adventureState->goalId)) {
        // The route's goals changed under a run that had not set out yet: it cannot be built, so it ends.
        Log::Warning("Route {} has no goal {} for the saved run", route->id, adventureState->goalId);
        EndAdventure();
        co_return;
    }
    background.SetSprite(route->aesthetic->background);
    AudioEvents::FirePlayNewBgm(route->aesthetic->bgmMap, 0.5f);

    // Nodes are drawn once for a run. A run that is taken up again keeps the route it had.
    if (!adventureState->RouteGenerated()) {
        Log::Info("Generating new route");
        adventureState->InitializeRouteNodesFile(route->GenerateNodes(adventureState->goalId));
    }
    // AddNodesToMap walks the state's route and UpdateProgressBar divides by the number of
    // controllers, so these steps have to stay in this order.
    adventureState->InitializeRouteNodes();
    CommonEvents::FireSceneOverlayFadeOut(0);
    AddNodesToMap();
    routeName.SetText(route->GetName());
    DelaySeconds(1, [] { CommonEvents::FireReadyForToasts(); });
    UpdateProgressBar(1, 0.5f);

    // A run may have been left after its last node but before its end. It then goes straight to
    // the closing banner.
    if (All(adventureState->route, [](const auto& node) { return node->completed; })) StartAdventureComplete();
}

// The three battle kinds share a template. A kind without one gives an empty string, for which
// AddNodesToMap logs an error and makes no node.
std::string MapController::GetNodeTemplate(RouteNodeType type) const {
    switch (type) {
        using enum RouteNodeType;
        case Enemy:
        case Champion:
        case Boss: return "BattleNode";
        case Event: return "EventNode";
        case Treasure: return "TreasureNode";
        case Rest: return "RestNode";
        case Hub: return "HubRouteNode";
        case Path: return "PathNode";
        case Materials: return "MaterialsNode";
        case Animal: return "AnimalNode";
        default: return "";
    }
}

void MapController::AddNodesToMap() {
    // Goes backwards, so `nodes` holds the end of the route first. For ids 0 to 3, nodes[0] has id
    // 3, which is why a place in `nodes` must not be used as an id.
    for (auto node = adventureState->route.rbegin(); node != adventureState->route.rend(); ++node) {
        const RouteNodeType type = (*node)->type;
        const std::string nodeTemplate = GetNodeTemplate(type);
        if (nodeTemplate.empty()) {
            Log::Error("Node template: {} not found", EnumName(type));
            continue;
        }
        const SceneObject made = Instantiate(nodeTemplate, nodeList);
        made.Set("first", (*node)->id == 0);
        const Ref<BaseNodeController> controller = made.GetComponent<BaseNodeController>();
        controller->Initialize(*node, route->aesthetic->GetNodeAppearance(type),
                               (*node)->final ? route->GetFinalNodeData(type) : nullptr);
        nodes.push_back(controller);
    }
    const Ref<BaseNodeController> current = CurNode();
    Log::Info("Final node: {} final: {}", EnumName(current->state->type), current->state->final);

    // The scroll target depends on where the new nodes lie, so the layout has to be settled before
    // it is worked out.
    Scenes::ForceLayout();
    routeScrollRect.SetScroll(0);
    float delay = 0;
    if (!OnFinalNode()) {
        // A run with no completed node opens with a pan along the route. With eight open nodes it
        // waits 1.75 seconds and scrolls for 4, and the node becomes active at 5.75, just as the
        // pan ends. With three, the minimum of 2 seconds applies and the node follows at 3.75. A
        // run already under way jumps to its node and activates it without delay.
        const bool fresh = !Any(adventureState->route, [](const auto& node) { return node->completed; });
        const int open = CountIf(adventureState->route, [](const auto& node) { return !node->completed; });
        const float duration = fresh ? std::max(2.f, 0.5f * static_cast<float>(open)) : 0;
        const float scrollDelay = fresh ? 1.75f : 0;
        if (fresh) delay = duration + 1.5f + 0.25f;
        ScrollToCurrentNode(duration, scrollDelay);
    } else {
        // Set directly, so a map that opens on the final node neither pans nor starts the route
        // tutorial.
        routeScrollRect.SetScroll(routeScrollRect.ScrollToShow(current->self, CurrentNodePlace));
    }
    current->SetActive(delay);
}

// Empty when no controller has the current id, as before the nodes are made.
Ref<BaseNodeController> MapController::CurNode() const {
    return FirstOrNull(
        nodes, [this](const Ref<BaseNodeController>& node) { return node->state->id == adventureState->curNodeId; });
}

bool MapController::OnFinalNode() const {
    return CurNode()->state->final;
}

// True when no battle lies beyond the current node, whatever kind that node is. With battles at
// ids 1 and 3 it holds from node 3 onwards. The index in the log is a place in `nodes`, which runs
// from the end of the route.
bool MapController::OnFinalBattleNode() const {
    const auto& run = adventureState->route;
    const bool final =
        !Any(run, [this](const auto& node) { return node->id > adventureState->curNodeId && node->IsBattleNode(); });
    if (final) {
        const auto found = std::find(nodes.begin(), nodes.end(), CurNode());
        Log::Info("FINAL BATTLE NODE! cur battle index: {}", found - nodes.begin());
    }
    return final;
}

// The blocker is up while the view moves and not during the delay before it. GoToNextNode passes
// 0.75 and 0.5, so it is up from 0.5 to 1.25 seconds. When both values are 0 the view jumps.
void MapController::ScrollToCurrentNode(float duration, float delay) {
    DelaySeconds(delay, [this] { scrollBlocker.SetActive(true); });
    const Ref<BaseNodeController> current = CurNode();
    Log::Info("Scrolling to curNode: {} type: {}", current->state->id, EnumName(current->state->type));
    Scenes::ForceLayout();
    const float target = routeScrollRect.ScrollToShow(current->self, CurrentNodePlace);
    if (duration <= 0 && delay <= 0) {
        routeScrollRect.SetScroll(target);
    } else {
        routeScrollRect.ScrollTo(target, duration).SetEase(Ease::InOutQuad).SetDelay(delay);
    }
    DelaySeconds(duration + delay, [this] { scrollBlocker.SetActive(false); });

    // This method runs again for later nodes, and the test of `initialized` keeps the tutorial
    // from being subscribed to and set up twice.
    if (routeTutorial && routeTutorial->ShouldBeShown() && !routeTutorial->initialized) {
        // After its last step the player chooses a difficulty, which ends it.
        Subscribe(routeTutorial->onCompleteCallback, &MapController::OpenDifficultySelect);
        routeTutorial->Initialize();
        routeTutorial->Show(duration + delay + 2.3f);
    }
}

// The share of nodes before the current one: at id 2 of eight the bar fills to 0.25. The casts
// keep the division from being cut to a whole number.
void MapController::UpdateProgressBar(float duration, float delay) {
    const float progress = static_cast<float>(adventureState->curNodeId) / static_cast<float>(nodes.size());
    progressBar.FillTo(progress, duration).SetDelay(delay);
}

// ---- Opening what a node leads to

void MapController::StartBattleIfLoaded() {
    // A battle waits for the curriculum. If that is not loaded yet, a notice opens instead, and
    // its answer in OnNoticeButtonSelect either starts the battle or deselects the node.
    if (adventureEnded) return;
    if (App::curriculumManager->loadComplete) {
        OnBattleNodeSelect();
        return;
    }
    AudioEvents::FirePlayVodizoSfx(SfxType::Open);
    Instantiate<CurriculumLoadingNotice>(*curriculumLoadingNoticeTemplate, menuParent)->Initialize();
}

void MapController::OnBattleNodeSelect() {
    std::vector<const EnemyData*> enemies;
    for (const int id : CurNode()->state->contentIds) enemies.push_back(Adventure::assets->GetEnemy(id));
    StartNodeSelect(battleTemplate, enemies);
}

void MapController::StartCustomBattle(const std::vector<const EnemyData*>& enemies) {
    StartNodeSelect(battleTemplate, enemies);
}

void MapController::StartNodeSelect(const std::string& encounterTemplate,
                                    const std::vector<const EnemyData*>& enemies) {
    // curEncounter stays set until OnEncounterComplete clears it, so a second encounter cannot
    // open over a running one.
    if (adventureEnded || curEncounter) return;
    AudioEvents::FirePlaySfx(sfxEncounterStart, 0);
    AudioEvents::FireFadeOutMusic(0.25f, 0, false);
    AdventureEvents::FireEncounterStart();
    // The template name and the enemies are copied, because the callback runs after the overlay
    // has closed, when the list built in OnBattleNodeSelect is gone.
    CoverThen([this, encounterTemplate, enemies] {
        SetMapActive(false);
        const SceneObject made = Instantiate(encounterTemplate, encounterParent);
        curEncounter = made.GetComponentInChildren<Encounter>();
        InitializeBattle(curEncounter, enemies);
        Uncover();
    });
}

// Takes the same steps as StartNodeSelect, but a gathering encounter is set up with a kind, a
// background and loot instead of enemies.
void MapController::StartGatherNodeSelect() {
    if (adventureEnded || curEncounter) return;
    AudioEvents::FirePlaySfx(sfxEncounterStart, 0);
    AudioEvents::FireFadeOutMusic(0.25f, 0, false);
    AdventureEvents::FireEncounterStart();
    CoverThen([this] {
        SetMapActive(false);
        const Ref<GatheringEncounter> gathering = Instantiate<GatheringEncounter>(*gatheringTemplate, encounterParent);
        curEncounter = gathering;
        // A route may have no current goal. The encounter then gets an empty list of extra loot.
        const RouteGoalData* goal = route->CurGoal();
        gathering->Initialize(route->GetGatheringType(), route->battleBackgrounds.front(),
                              goal ? goal->customGatheringLoot : LootDropList{});
        Uncover();
    });
}

// Ends the run directly, and the closing banner hands out the treasure. Unlike the path and hub
// handlers below, it does not ask whether the node is final.
void MapController::ProcessTreasureNode() {
    StartAdventureComplete();
}

void MapController::ProcessPathNode() {
    if (!OnFinalNode()) throw std::logic_error("Path nodes are only supported as final nodes right now");
    StartAdventureComplete();
}

void MapController::ProcessHubNode() {
    if (!OnFinalNode()) throw std::logic_error("Hub nodes are only supported as final nodes right now");
    StartAdventureComplete();
}

// ---- Moving on

void MapController::SetNodeComplete() {
    // A node may report after the run has ended, for instance on the banner end that ended it.
    if (adventureEnded) return;
    // This moves the saved state and leaves the view alone, which follows in GoToNextNode once the
    // node's animation ends. After node 3 the current id becomes 4 if the route has such a node,
    // and otherwise stays at 3.
    Log::Info("Node complete yaaay");
    const int completed = adventureState->curNodeId;
    adventureState->SetNodeComplete(completed);
    if (adventureState->GetNodeState(completed + 1)) adventureState->UpdateCurNode(completed + 1);
}

void MapController::GoToNextNode() {
    if (adventureEnded) return;
    Log::Info("Go to next node");
    ScrollToCurrentNode(0.75f, 0.5f);
    // SetNodeComplete has already moved the id, so this is the next node. At the end of the route
    // it is still the one just completed, which must not become active again.
    if (const Ref<BaseNodeController> current = CurNode(); !current->justComplete) current->SetActive(1);
    UpdateProgressBar(2, 0);
}

void MapController::OnEncounterComplete(bool success) {
    if (adventureEnded) return;
    // The encounter is removed and the map restored behind the closed overlay. After a defeat the
    // overlay stays closed, since EndAdventure fades to another scene.
    CoverThen([this, success] {
        if (!success) {
            EndAdventure();
            return;
        }
        // OnBackToMap and QuitEncounter also come through here, possibly with no encounter open.
        if (curEncounter) curEncounter->self.Destroy();
        curEncounter = nullptr;
        SetMapActive(true);
        // Fired when the overlay has cleared, 0.75 seconds after the encounter is destroyed.
        Uncover([] { AdventureEvents::FireEncounterDestroyed(); });
        CommonEvents::FireReadyForToasts();
        AudioEvents::FirePlayBgm();
        CheckUnitComplete();
    });
}

void MapController::OnBackToMap() {
    OnEncounterComplete(true);
}

// Success here means that the run goes on. The handler is called directly, without firing the
// completion event, and nothing in it marks the node as complete, so the player can choose it
// again.
void MapController::QuitEncounter() {
    if (const Ref<BaseNodeController> current = CurNode()) current->Deselect();
    OnEncounterComplete(true);
}

void MapController::CheckUnitComplete() {
    Log::Info("Check unit complete");
    // Once the route is complete the closing banner is up, and the unit menu must not open over
    // it.
    if (routeComplete || !CurEducationState().curUnitMastered) return;
    Log::Info("Unit complete!");
    Instantiate<UnitCompleteMenu>(menuParent);
}

// ---- The end of the run

void MapController::StartAdventureComplete() {
    // A final node, the completion event and LoadMap can each lead here. The first call opens the
    // banner and later ones return.
    if (routeComplete || adventureEnded) return;
    const Ref<BannerScreen> banner = BannerScreen::Open(menuParent, false);

    // A fresh draw, apart from the goal that the final node was given.
    const RouteNodeType type = CurNode()->state->type;
    // May be null. The banner then leaves out the reward and still shows the experience for the
    // route.
    const RouteGoalData* drawn = route->GetFinalNodeData(type);
    switch (type) {
        case RouteNodeType::Treasure:
            if (drawn && drawn->treasureData) banner->AddGotItemContent({{drawn->treasureData, 1}}, false, true);
            break;
        case RouteNodeType::Hub:
            Log::Info("Opening hub");
            if (drawn) banner->AddFoundHubContent(drawn->hubToUnlock);
            break;
        case RouteNodeType::Path:
            if (drawn) banner->AddFoundPathContent(drawn->routeToUnlock);
            break;
        case RouteNodeType::Animal:
            // The milestone is set along with the reward, so a draw without an animal records
            // nothing. The cutscene can end the run through its fade to black.
            if (drawn && drawn->animal) {
                banner->AddGotItemContent({{drawn->animal, 1}}, false, true);
                banner->AddCutscene(drawn->animal->cutsceneTemplate);
                App::CurCardAdventure()->milestones->SetMilestoneComplete(Milestones::Milestone::KeyItemFound);
            }
            break;
        default: break;
    }
    // Looked up by the run's goal and not by the node's kind, because the experience depends on
    // the length of that goal. A goal that is not found counts as a short route.
    const RouteGoalData* chosen = route->GetFinalNodeData(adventureState->goalId);
    banner->AddRouteCompleteExpContent(RouteData::GetCompletionExp(chosen ? chosen->length : RouteLength::Short));
    banner->StartContent();

    routeComplete = true;
    App::CurCardAdventure()->milestones->SetMilestoneComplete(Milestones::Milestone::RouteComplete);
}

// Encounters close with banners too, such as the loot banner of a gathering. The flag tells the
// end of the route from those.
void MapController::OnBannerScreenEnd() {
    if (routeComplete) EndAdventure();
}

void MapController::EndAdventure() {
    // Leaving for camp, a defeat and the closing banner all end up here. The exchange lets the
    // first call through, so the run is ended and the scene changed once.
    if (std::exchange(adventureEnded, true)) return;
    const std::vector<int>& found = App::StoryState()->milestones->foundRoutes;
    // Picks the highest id among the found routes. The test for an empty list is needed, as
    // max_element would return the end, which must not be read.
    if (!found.empty()) App::save->user->avatar->SetBackgroundId(*std::max_element(found.begin(), found.end()));
    // Only while the record is still the current run: a run that ended elsewhere stays ended.
    if (App::CurCardAdventure()->curAdventure == adventureState) adventureState->EndAdventure();
    App::StartFadeToScene(SceneName::Camp, false);
    AudioEvents::FirePlayVodizoSfx(SfxType::Next);
}

// ---- Buttons and notices

void MapController::OpenCampNotice() {
    // Asks and changes nothing yet. The run ends in OnNoticeButtonSelect if the primary button is
    // chosen.
    if (adventureEnded) return;
    AudioEvents::FirePlayVodizoSfx(SfxType::Open);
    Instantiate<Notice>(menuParent)
        ->Initialize(CampNoticeId, "Return to Camp",
                     "Returning to camp will end your adventure in this route, resetting all completed nodes.\n\n"
                     "Do you wish to proceed?",
                     NoticeButton::Both);
}

void MapController::OnNoticeButtonSelect(const std::string& noticeId, NoticeButton button) {
    if (noticeId == CampNoticeId) {
        if (button == NoticeButton::Primary) EndAdventure();
    } else if (noticeId == CurriculumLoadingNotice::NoticeId) {
        if (button == NoticeButton::Primary) {
            OnBattleNodeSelect();
        } else if (const Ref<BaseNodeController> current = CurNode()) {
            current->Deselect();
        }
    }
}

void MapController::OpenDifficultySelect() {
    Instantiate<GameDifficultyMenu>(*difficultySelectTemplate, adventureCanvas)->Initialize();
}

void MapController::SpoofNodeComplete() {
    if (!App::IsDebugBuild() || adventureEnded) return;
    // Has to come before SetNodeComplete, which moves the current id, so that CurNode would
    // already give the next node.
    CurNode()->SetSceneComplete(0);
    SetNodeComplete();
}

// The map is made invisible and deaf to input but is not deactivated, so it still hears events
// during an encounter.
void MapController::SetMapActive(bool active) {
    mapCg.SetBlocksInput(active);
    mapCg.SetInteractable(active);
    mapCg.SetAlpha(active ? 1 : 0);
}

void MapController::CoverThen(std::function<void()> then) {
    // An earlier fade may still be running or waiting out its delay, and would pull the overlay
    // the other way. Whatever is passed in `then` has to call Uncover or leave the scene, or the
    // screen stays covered.
    transitionOverlay.KillTweens();
    transitionOverlay.FadeTo(1, CoverSeconds).OnComplete(this, std::move(then));
}

void MapController::Uncover(std::function<void()> then) {
    // The short delay keeps the overlay closed a little longer after the change. With the fade,
    // the view is clear after 0.75 seconds, and `then` runs at that point if one was given.
    const Tween fade = transitionOverlay.FadeTo(0, CoverSeconds).SetDelay(0.25f);
    if (then) fade.OnComplete(this, std::move(then));
}

}  // namespace Tessal
