#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class EnemyNodeIcon;
class RouteNodeState;
class RouteNodeView;
struct NodeAppearance;
struct RouteGoalData;

/// Between a tap on a node of the route map and the map controller, which does the work: a tap on the open node raises
/// the map event of its kind, and the end of what followed completes the node. Those ends are global events, so each
/// node heeds them only while it is the open, selected node.
class BaseNodeController : public Component {
public:
    virtual void Initialize(std::shared_ptr<RouteNodeState> nodeState, const NodeAppearance& nodeAppearance,
                            const RouteGoalData* goal);
    virtual void SetActive(float delay);
    virtual void Select();
    /// Harmless to repeat.
    virtual void SetSceneComplete(float baseDelay);
    void StartSelect() { Select(); }
    void Deselect() { selected = false; }
    /// Shows a node restored from the save as done, without a sound and without moving the map on.
    void InitializeSceneComplete();

    bool HasExtraData() const { return goalData != nullptr; }

    Ref<RouteNodeView> nodeView;
    std::shared_ptr<RouteNodeState> state;
    /// Only the final node has one.
    const RouteGoalData* goalData = nullptr;
    bool active = false;
    bool selected = false;
    bool justComplete = false;

protected:
    bool Open() const { return active && selected; }

    Setting<Sound> sfxShowNode{this, "sfxShowNode", Sound("sfx/node-show")};
};

class BattleNodeController : public BaseNodeController {
public:
    void Initialize(std::shared_ptr<RouteNodeState> nodeState, const NodeAppearance& nodeAppearance,
                    const RouteGoalData* goal) override;
    void SetActive(float delay) override;
    void Select() override;
    void SetSceneComplete(float baseDelay) override;

private:
    void OnCreate() override;
    void ShowEnemies(float delay);

    SceneObject enemyIconParent{this, "enemyIconParent"};
    Setting<std::string> enemyIconTemplate{this, "enemyIconTemplate", "EnemyNodeIcon"};
    std::vector<Ref<EnemyNodeIcon>> enemyIcons;
};

class EventNodeController : public BaseNodeController {
public:
    void Select() override;

private:
    void OnCreate() override;
};

class RestNodeController : public BaseNodeController {
public:
    void Select() override;

private:
    void OnCreate() override;
};

class TreasureNodeController : public BaseNodeController {
public:
    void Select() override;

private:
    void OnCreate() override;
};

class MaterialsNodeController : public BaseNodeController {
public:
    void Select() override;

private:
    void OnCreate() override;
};

class AnimalNodeController : public BaseNodeController {
public:
    void Select() override;

private:
    void OnCreate() override;
};

/// Only ever a final node.
class PathNodeController : public BaseNodeController {
public:
    void Select() override;
};

/// Only ever a final node.
class HubNodeController : public BaseNodeController {
public:
    void Select() override;
};

}  // namespace Tessal
