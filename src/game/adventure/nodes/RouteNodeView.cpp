/*
 * Draws one map node through its stages: locked, open and done. Initialize sets the locked look,
 * AnimateIn lights the picture and brings up a pulsing title, and CompleteScene reverses both and
 * marks the node done. Taps go to the controller, which holds the flags that this view consults.
 * The controller's state must be set before Initialize, which takes the title from its type.
 */
#include "game/adventure/nodes/RouteNodeView.h"

#include <stdexcept>

#include "base/Log.h"
#include "game/adventure/nodes/NodeControllers.h"
#include "game/adventure/world/RouteAesthetic.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/MapEvents.h"

namespace Tessal {

TESSAL_COMPONENT(RouteNodeView);

std::string RouteNodeView::GetTitle(RouteNodeType nodeType) {
    switch (nodeType) {
        using enum RouteNodeType;
        case Enemy: return "Battle";
        case Champion: return "Champion Battle";
        case Boss: return "Boss Battle";
        case Event: return "Event";
        case Treasure: return "Treasure";
        case Rest: return "Rest";
        case Camp: return "Camp";
        case Hub: return "Hub";
        case Landmark: return "Landmark";
        case Quest: return "Quest";
        case Path: return "New Route";
        case Materials: return "Gather Materials";
        case Animal: return "Animal Den";
        default: throw std::out_of_range("nodeType");
    }
}

void RouteNodeView::OnCreate() {
    button.OnTap(this, &RouteNodeView::Select);
}

void RouteNodeView::Initialize(const Ref<BaseNodeController>& controller, const NodeAppearance& appearance) {
    nodeController = controller;
    sceneImage.SetSprite(appearance.sceneSprite);
    titleText.SetText(GetTitle(controller->state->type));
    cg.SetAlpha(1);
    sceneImage.SetColor(lockedColor);
    titleBannerTransform.SetScale(0);
    self.Set("open", false);
}

void RouteNodeView::AnimateIn(float delay) {
    sceneImage.ColorTo(activeColor, 0.5f).SetDelay(delay);
    DelaySeconds(delay, [this] {
        // Tested when the delay has run out rather than when it is set, since the node may have
        // been completed in between and must not open again.
        if (!nodeController->justComplete) self.Set("open", true);
    });
    titleBannerTransform.ScaleTo(1, 0.5f).SetEase(Ease::OutBack).SetDelay(delay + 0.5f);
    StartAnimateIdle(delay + 1);
}

void RouteNodeView::StartAnimateIdle(float delay) {
    titleBannerTransform.ScaleTo(1.15f, 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetDelay(delay);
}

void RouteNodeView::CompleteScene(float delay, bool silent) {
    Log::Info("COMPLETING SCENE!");
    // The title's pulse loops forever and would fight the shrinking below; a pending change of the
    // picture's colour would likewise disturb its fade.
    titleBannerTransform.KillTweens();
    sceneImage.KillTweens();
    titleBannerTransform.ScaleTo(0, 0.5f).SetEase(Ease::InBack).SetDelay(delay).OnComplete(this, [this] {
        self.Set("open", false);
    });
    // With a delay of 1, the title shrinks from 1 to 1.5 seconds, the sound plays at 1.5, and the
    // picture fades from 1.8 to 2.3.
    const Tween fade = sceneImage.ColorTo(lockedColor, 0.5f).SetDelay(delay + 0.8f);
    // Returns before the completion handler is attached, so a restored node raises no event and
    // plays no sound.
    if (silent) {
        self.Set("done", true);
        return;
    }
    fade.OnComplete(this, [this] {
        self.Set("done", true);
        MapEvents::FireNodeCompleteAnimationEnd();
    });
    AudioEvents::FirePlaySfx(sfxSceneComplete, delay + 0.5f);
}

void RouteNodeView::Select() {
    // A second tap does nothing until Deselect clears the flag, so the node's event is not raised
    // twice.
    if (nodeController && nodeController->active && !nodeController->selected) nodeController->StartSelect();
}

}  // namespace Tessal
