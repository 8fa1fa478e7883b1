/*
 * Ties the nodes of the route map to the global events that start and end their content.
 * Initialize binds a controller to its saved state and its view, SetActive opens the node, and
 * Select raises the event for its kind. Controllers that wait for an ending subscribe in OnCreate
 * and then call SetSceneComplete, which plays the closing animation and shuts the node. The
 * active, selected and justComplete flags decide which node reacts, since the events themselves
 * name no node.
 */
#include "game/adventure/nodes/NodeControllers.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "game/adventure/nodes/EnemyNodeIcon.h"
#include "game/adventure/nodes/RouteNodeView.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RouteData.h"
#include "game/core/App.h"
#include "game/core/assets/AdventureAssets.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

TESSAL_COMPONENT(BattleNodeController);
TESSAL_COMPONENT(EventNodeController);
TESSAL_COMPONENT(RestNodeController);
TESSAL_COMPONENT(TreasureNodeController);
TESSAL_COMPONENT(MaterialsNodeController);
TESSAL_COMPONENT(AnimalNodeController);
TESSAL_COMPONENT(PathNodeController);
TESSAL_COMPONENT(HubNodeController);

void BaseNodeController::Initialize(std::shared_ptr<RouteNodeState> nodeState, const NodeAppearance& nodeAppearance,
                                    const RouteGoalData* goal) {
    // The state must be in place before the view is initialized, because the view reads the node's
    // type through this controller to choose its title.
    state = std::move(nodeState);
    goalData = goal;
    nodeView = GetComponent<RouteNodeView>();
    nodeView->Initialize(this, nodeAppearance);
    // Comes after the view's own setup, which would otherwise put the locked look and full alpha
    // over a finished scene. This path leaves justComplete false and raises no adventure event.
    if (state->completed) InitializeSceneComplete();
}

void BaseNodeController::InitializeSceneComplete() {
    nodeView->CompleteScene(0, true);
}

void BaseNodeController::SetActive(float delay) {
    active = true;
    nodeView->AnimateIn(delay);
}

void BaseNodeController::Select() {
    selected = true;
}

void BaseNodeController::SetSceneComplete(float baseDelay) {
    if (justComplete) return;
    nodeView->CompleteScene(baseDelay, false);
    // Only the final node ends the adventure, and the event goes out at once, without waiting for
    // baseDelay or the animation.
    if (state->final) {
        Log::Info("Firing adventure complete for node: {} and id: {}", EnumName(state->type), state->id);
        MapEvents::FireAdventureComplete();
    }
    justComplete = true;
    // Closes the node to later endings, since Open() is false from here on.
    active = false;
}

// ---- Battles

void BattleNodeController::OnCreate() {
    Subscribe(AdventureEvents::OnEncounterComplete, [this](bool success) {
        // Asks only for active, not for selected, so a victory completes the open node even after
        // Deselect. A lost battle leaves it open.
        if (active && success) SetSceneComplete(1.5f);
    });
}

void BattleNodeController::Initialize(std::shared_ptr<RouteNodeState> nodeState, const NodeAppearance& nodeAppearance,
                                      const RouteGoalData* goal) {
    BaseNodeController::Initialize(std::move(nodeState), nodeAppearance, goal);
    // Reads the member, as the parameter was emptied by the move above. A node already completed
    // gets no icons, so the loops over enemyIcons have nothing to do.
    if (state->completed) return;
    for (const int enemyId : state->contentIds) {
        const Ref<EnemyNodeIcon> icon = Instantiate<EnemyNodeIcon>(*enemyIconTemplate, enemyIconParent);
        icon->Initialize(Adventure::assets->GetEnemy(enemyId));
        enemyIcons.push_back(icon);
    }
}

void BattleNodeController::SetActive(float delay) {
    BaseNodeController::SetActive(delay);
    ShowEnemies(delay);
}

void BattleNodeController::ShowEnemies(float delay) {
    // The icons turn one after another: with a delay of 1, the first starts at 2 seconds and the
    // second at 2.25, with the sound at 2.1.
    for (size_t i = 0; i < enemyIcons.size(); ++i) enemyIcons[i]->Flip(delay + 1 + 0.25f * static_cast<float>(i));
    AudioEvents::FirePlaySfx(sfxShowNode, delay + 1.1f);
}

void BattleNodeController::Select() {
    BaseNodeController::Select();
    MapEvents::FireBattleStart();
}

void BattleNodeController::SetSceneComplete(float baseDelay) {
    // The base method returns nothing to tell a repeat from a first call, so the flag is tested
    // here too, before the base sets it. Otherwise a repeat would fade the icons again.
    if (justComplete) return;
    BaseNodeController::SetSceneComplete(baseDelay);
    for (size_t i = 0; i < enemyIcons.size(); ++i) {
        if (enemyIcons[i]) enemyIcons[i]->Fade(baseDelay + 0.25f * static_cast<float>(i));
    }
}

// ---- Events and rests, which the story event completes

void EventNodeController::OnCreate() {
    // Either event may come first. The first one to find the node open completes it, and the other
    // then fails the Open() test.
    const auto complete = [this] {
        if (Open()) SetSceneComplete(1.5f);
    };
    Subscribe(CommonEvents::OnBannerScreenEnd, complete);
    Subscribe(CommonEvents::OnEventComplete, complete);
}

void EventNodeController::Select() {
    BaseNodeController::Select();
    MapEvents::FireEventStart();
}

void RestNodeController::OnCreate() {
    const auto complete = [this] {
        if (Open()) SetSceneComplete(1);
    };
    Subscribe(CommonEvents::OnBannerScreenEnd, complete);
    Subscribe(MapEvents::OnNodeCompleteAnimationStart, complete);
}

void RestNodeController::Select() {
    BaseNodeController::Select();
    MapEvents::FireRestNodeStart();
}

// ---- Nodes that complete themselves

void TreasureNodeController::OnCreate() {
    Subscribe(CommonEvents::OnBannerScreenEnd, [this] {
        if (!Open()) return;
        Log::Info("TREASURE NODE COMPLETE!");
        // Raised before SetSceneComplete, so on a final node this event precedes the adventure's
        // completion.
        MapEvents::FireNodeComplete();
        SetSceneComplete(1);
    });
}

void TreasureNodeController::Select() {
    BaseNodeController::Select();
    MapEvents::FireTreasureNodeStart();
}

void MaterialsNodeController::OnCreate() {
    Subscribe(AdventureEvents::OnEncounterComplete, [this] {
        if (!Open()) return;
        MapEvents::FireNodeComplete();
        SetSceneComplete(1.75f);
    });
}

void MaterialsNodeController::Select() {
    BaseNodeController::Select();
    MapEvents::FireMaterialseNodeStart();
}

void AnimalNodeController::OnCreate() {
    Subscribe(CommonEvents::OnCutsceneDestroyed, [this] {
        if (!Open()) return;
        MapEvents::FireNodeComplete();
        SetSceneComplete(1);
    });
}

void AnimalNodeController::Select() {
    BaseNodeController::Select();
    // The hub is set before the event goes out, so that listeners can already read it. Without a
    // goal, or a hub in it, the player returns to hub 0.
    App::CurCardAdventure()->SetCurrentHub(goalData && goalData->hubToReturnTo ? goalData->hubToReturnTo->id : 0);
    MapEvents::FireAdventureComplete();
}

void PathNodeController::Select() {
    BaseNodeController::Select();
    // Listeners receive null when the node has no goal. This controller subscribes to no ending,
    // so raising the event is all it does.
    MapEvents::FirePathFound(goalData ? goalData->routeToUnlock : nullptr);
}

void HubNodeController::Select() {
    BaseNodeController::Select();
    Log::Info("Hub node selected");
    MapEvents::FireHubFound(goalData ? goalData->hubToUnlock : nullptr);
}

}  // namespace Tessal
