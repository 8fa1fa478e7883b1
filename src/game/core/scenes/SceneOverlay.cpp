#include "game/core/scenes/SceneOverlay.h"

#include "game/core/events/CommonEvents.h"

namespace Tessal {

TESSAL_COMPONENT(SceneOverlay);

void SceneOverlay::OnCreate() {
    Subscribe(CommonEvents::OnSceneOverlayFadeIn, &SceneOverlay::FadeIn);
    Subscribe(CommonEvents::OnSceneOverlayFadeOut, &SceneOverlay::FadeOut);
}

void SceneOverlay::OnStart() {
    SetActive(true);
    if (autoFadeOut) FadeOut(1);
}

void SceneOverlay::FadeIn(float delay) {
    // A scene that is left within its first second must not be uncovered again by its opening fade.
    cg.KillTweens();
    cg.FadeTo(1, 0.5f).SetDelay(delay).OnStart(this, [this] { cg.SetBlocksInput(true); });
}

void SceneOverlay::FadeOut(float delay) {
    cg.FadeTo(0, 0.5f).SetDelay(delay).OnStart(this, [this] { cg.SetBlocksInput(false); });
}

}  // namespace Tessal
