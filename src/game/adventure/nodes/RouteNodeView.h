#pragma once

#include <memory>
#include <string>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/core/App.h"

namespace Tessal {

class BaseNodeController;
struct NodeAppearance;

/// The picture and title of one node of the route map. A tap on it selects the node, if it is open.
class RouteNodeView : public Component {
public:
    /// Throws for None, which no route holds.
    static std::string GetTitle(RouteNodeType nodeType);

    void Initialize(const Ref<BaseNodeController>& controller, const NodeAppearance& appearance);
    void AnimateIn(float delay);
    void StartAnimateIdle(float delay);
    /// The node shows as done. Unless silent, the map moves on once the picture has faded.
    void CompleteScene(float delay, bool silent);
    void Select();
    void Deselect() {}

    Ref<BaseNodeController> nodeController;

private:
    void OnCreate() override;

    CanvasGroup cg{this, "cg"};
    SceneObject titleBannerTransform{this, "titleBannerTransform"};
    Image sceneImage{this, "sceneImage"};
    Text titleText{this, "titleText"};
    Button button{this, "button"};
    Setting<Sound> sfxSceneComplete{this, "sfxSceneComplete", Sound("sfx/node-complete")};
    Setting<Color> activeColor{this, "activeColor", App::Colors::White};
    Setting<Color> lockedColor{this, "lockedColor", App::Colors::disabledOpaque};
};

}  // namespace Tessal
