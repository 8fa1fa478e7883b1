#pragma once

#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/ScrollView.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/adventure/world/RouteData.h"
#include "game/core/controls/PrimaryButton.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

class FrontierData;
class HubData;
class InvasionData;
class QuestData;
class RegionData;
class RegionNodeData;
class RouteOption;

/// The map of a region, opened from the camp: its routes, hubs and other points, of which only those found show.
/// Confirming a route starts a run.
class RegionMap : public Component {
public:
    void Initialize(const RegionData* region);
    void GoBack();
    void ScrollToTop(float delay);

    bool closing = false;
    /// Set once a run has been confirmed: from then on the screen waits for the scene to change.
    bool starting = false;

private:
    void OnCreate() override;
    Routine ScrollToHighestNode();
    void OnRouteSelect(const RouteData* route);
    void OnRouteConfirm(const RouteData* route, int goalId, RouteNodeType finalNodeType, RouteLength routeLength);

    SceneObject routeConfirmParent{this, "routeConfirmParent"};
    Setting<std::string> routeConfirmTemplate{this, "routeConfirmTemplate", "RouteConfirmMenu"};
    CanvasGroup cg{this, "cg"};
    Text title{this, "title"};
    ScrollView scrollRect{this, "scrollRect"};
    SceneObject topRouteTransform{this, "topRouteTransform", Optional};
    Button backButton{this, "backButton"};
    Setting<Sound> sfxAdventureStart{this, "sfxAdventureStart", Sound("sfx/adventure-start")};
    std::vector<SceneObject> mapNodes;
};

/// A point of the region map. It hides itself until it is found, and shows when it is done.
class RegionNode : public Component {
public:
    bool NodeIsComplete() const;
    bool NodeIsSuperseded() const;
    void SetComplete() const;
    void SetLocked() const;

    Setting<const RegionNodeData*> data{this, "definition"};
    Image image{this, "image"};
    SceneObject menuParent{this, "menuParent", Optional};
    Button button{this, "button"};
    Setting<Sprite> completeSprite{this, "completeSprite", Sprite("map/points/complete")};
    Setting<bool> lockOnQuestComplete{this, "lockOnQuestComplete", false};
    Setting<const QuestData*> completedQuestToLockNode{this, "completedQuestToLockNode", nullptr};
    Setting<bool> lockOnHubFound{this, "lockOnHubFound", false};
    Setting<const HubData*> hubToFindToLock{this, "hubToFindToLock", nullptr};
    Setting<bool> hideOnRouteFound{this, "hideOnRouteFound", false};
    Setting<const RegionNodeData*> routeToFind{this, "routeToFind", nullptr};
};

/// A route's point: its picture tells whether a quest or a boss waits there.
class RegionRouteNode : public Component {
public:
    void SelectRoute();
    const RouteData* GetRouteData() const;

private:
    void OnCreate() override;
    void OnStart() override;

    Link<RegionNode> node{this, "node"};
    Setting<Sprite> questSprite{this, "questSprite", Sprite("map/points/quest")};
    Setting<Sprite> bossSprite{this, "bossSprite", Sprite("map/points/boss")};
    Setting<Sprite> battleSprite{this, "battleSprite", Sprite("map/points/battle")};
};

/// A hub's point, which offers to travel there.
class HubNode : public Component {
public:
    void SelectHub();
    std::string NoticeId() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnNoticeButton(const std::string& noticeId, NoticeButton button);

    Link<RegionNode> node{this, "node"};
    const HubData* data = nullptr;
};

/// The frontier's point, which opens the frontier's menu.
class FrontierNode : public Component {
public:
    void OpenFrontierMenu();

private:
    void OnCreate() override;
    void OnStart() override;

    Setting<std::string> frontierTemplate{this, "frontierTemplate", "FrontierMenu"};
    Link<RegionNode> node{this, "node"};
    const FrontierData* data = nullptr;
};

/// An invasion's point, which opens the invasion's menu.
class InvasionNode : public Component {
public:
    void OpenInvasionMenu();

private:
    void OnCreate() override;
    void OnStart() override;

    Setting<std::string> invasionTemplate{this, "invasionTemplate", "InvasionMenu"};
    Link<RegionNode> node{this, "node"};
    const InvasionData* data = nullptr;
};

/// Shows its object only while a route is found, or only while it is not.
class HideOnRouteFound : public Component {
public:
    enum class HideType { HideOnRouteFound, HideOnRouteNotFound };

private:
    void OnStart() override;

    Setting<HideType> type{this, "type", HideType::HideOnRouteFound};
    Setting<const RegionNodeData*> route{this, "route"};
};

/// The goals that a run on a route may have, to choose one and set out.
class RouteConfirmMenu : public Component {
public:
    void Initialize(const RouteData* route);
    void OnPathOptionSelect(const Ref<RouteOption>& option);
    void Select();
    void Close();

    RouteNodeType finalNodeType = RouteNodeType::None;
    RouteLength routeLength = RouteLength::VeryShort;
    std::vector<Ref<RouteOption>> pathOptions;
    int goalId = 0;
    const RouteData* data = nullptr;
    /// Set by the first confirmation, after which the menu ignores its buttons.
    bool confirmed = false;

private:
    void OnCreate() override;
    Routine SyncTitleSizes();
    Routine SelectOnlyOption();

    CanvasGroup backgroundCg{this, "backgroundCg"};
    CanvasGroup windowCg{this, "windowCg"};
    Text titleText{this, "titleText"};
    Text levelText{this, "levelText"};
    SceneObject pathsParent{this, "pathsParent"};
    Setting<std::string> pathOptionTemplate{this, "pathOptionTemplate", "RouteOption"};
    PrimaryButton confirmButton{this, "confirmButton"};
    Button closeButton{this, "closeButton"};
    bool closing = false;
};

/// One goal in the route confirmation menu.
class RouteOption : public Component {
public:
    /// Throws for a repeatable goal whose final node is not Treasure, Path, Materials or Animal.
    void Initialize(const RouteData* route, const RouteGoalData* goal, RouteLength routeLength);
    void FireSelected();
    void OnAnyOptionSelected(const Ref<RouteOption>& option);

    Text TitleText() const { return titleText; }

    bool isQuest = false;
    const RouteGoalData* goalData = nullptr;
    const RouteData* routeData = nullptr;
    RouteNodeType finalNodeType = RouteNodeType::None;
    RouteLength length = RouteLength::VeryShort;
    int goalId = 0;

private:
    void OnCreate() override;

    Image bgImage{this, "bgImage"};
    Button button{this, "button"};
    Text titleText{this, "titleText"};
    Text labelText{this, "labelText"};
    Setting<std::vector<Sprite>> bgAnimal{this, "bgAnimal", {}};
    Setting<std::vector<Sprite>> bgTreasure{this, "bgTreasure", {}};
    Setting<std::vector<Sprite>> bgMaterials{this, "bgMaterials", {}};
    Setting<std::vector<Sprite>> bgRoute{this, "bgRoute", {}};
};

}  // namespace Tessal
