/*
 * Holds four small battle components that share no state. The overlay and the camera are driven by
 * adventure events, while the gauge and the preview badge are driven by direct calls. What they
 * have in common is short tweens on a single image, group or scene object.
 */
#include "game/battle/hud/BattleWidgets.h"

#include "engine/world/Camera.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/views/FollowCamera.h"

namespace Tessal {

TESSAL_COMPONENT(Overlay);
TESSAL_COMPONENT(MasteryGauge);
TESSAL_COMPONENT(PreviewIcon);
TESSAL_COMPONENT(AdventureCamera);

namespace {

constexpr float OverlayFade = 0.15f;
constexpr float IconFade = 0.25f;
constexpr float MasteryBlend = 0.5f;

}  // namespace

void Overlay::OnCreate() {
    image.SetAlpha(0);
    Subscribe(AdventureEvents::OnCardSelect, &Overlay::OnCardSelect);
    Subscribe(AdventureEvents::OnCardDeselect, &Overlay::OnCardDeselect);
    Subscribe(AdventureEvents::OnToggleOverlay, &Overlay::OnToggleOverlay);
}

void Overlay::FadeTo(float alpha) {
    // A card let go soon after it was lifted would otherwise leave two fades pulling at the same
    // alpha.
    image.KillTweens();
    image.FadeTo(alpha, OverlayFade);
}

void MasteryGauge::Initialize(float startingProgress) {
    gaugeImage.SetFill(startingProgress);
    gaugeImage.SetColor(startingProgress < 1 ? *progressColor : *masteryColor);
}

void MasteryGauge::StartFill(float endProgress, float duration, float delay) {
    gaugeImage.FillTo(endProgress, duration).SetDelay(delay).OnComplete(this, [this, endProgress] {
        // The colour changes after the fill has arrived, and not at all for a target below 1: a
        // fill to 0.8 keeps the progress colour.
        if (endProgress >= 1) gaugeImage.ColorTo(masteryColor, MasteryBlend);
    });
}

void PreviewIcon::Initialize(std::string_view value) {
    cg.SetAlpha(0);
    valueText.SetText(value);
    Show();
}

void PreviewIcon::Show() {
    cg.FadeTo(1, IconFade);
}

void PreviewIcon::Hide(float duration) {
    cg.FadeTo(0, duration);
}

void AdventureCamera::OnCreate() {
    Subscribe(AdventureEvents::OnEnemyDefeated, &AdventureCamera::OnEnemyDefeated);
}

void AdventureCamera::OnStart() {
    StartRoutine(SetBoundaries());
}

float AdventureCamera::CameraHalfWidth() const {
    const Camera camera = self.As<Camera>();
    // The orthographic size is half the visible height, so an aspect of 1.5 and a size of 4 give a
    // half width of 6.
    return camera.Aspect() * camera.OrthographicSize();
}

Routine AdventureCamera::SetBoundaries() {
    co_await EndOfFrame();
    if (!bgSprite) co_return;
    // The background's position is taken as its centre: at x 10 with a width of 8, the left edge
    // is 6. The camera's own position goes there, and its height is kept.
    const float left = bgSprite.Position().x - 0.5f * bgSprite.Size().x;
    self.SetPosition({left, self.Position().y});
}

void AdventureCamera::OnEnemyDefeated() {
    if (const Ref<FollowCamera> follow = self.GetComponent<FollowCamera>()) follow->followHorizontal = false;
}

}  // namespace Tessal
