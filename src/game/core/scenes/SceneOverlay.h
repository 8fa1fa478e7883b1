#pragma once

#include "engine/View.h"

namespace Tessal {

/// The cover that hides a change of scene. It stops taps until it begins to lift.
class SceneOverlay : public Component {
public:
    void FadeIn(float delay);
    void FadeOut(float delay);
    void SetActive(bool active) { overlayObj.SetActive(active); }

private:
    void OnCreate() override;
    void OnStart() override;

    CanvasGroup cg{this, "cg"};
    SceneObject overlayObj{this, "overlayObj"};
    Setting<bool> autoFadeOut{this, "autoFadeOut", true};
};

}  // namespace Tessal
