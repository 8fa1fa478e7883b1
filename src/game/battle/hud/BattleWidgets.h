#pragma once

#include <string_view>

#include "engine/View.h"

namespace Tessal {

class BattleCardController;
class Runner;

/// Dims the battle while a card is lifted or a question is asked.
class Overlay : public Component {
private:
    void OnCreate() override;
    void OnCardSelect() { FadeTo(DimAlpha); }
    void OnCardDeselect() { FadeTo(0); }
    void OnToggleOverlay(bool on) { FadeTo(on ? DimAlpha : 0); }
    void FadeTo(float alpha);

    static constexpr float DimAlpha = 0.4f;
    Image image{this, "image"};
};

/// A small gauge that turns to its mastery colour once full.
class MasteryGauge : public Component {
public:
    void Initialize(float startingProgress);
    void StartFill(float endProgress, float duration, float delay);

private:
    Image gaugeImage{this, "gaugeImage"};
    Setting<Color> progressColor{this, "progressColor"};
    Setting<Color> masteryColor{this, "masteryColor"};
};

/// A value on a small badge, for the editor to show and hide.
class PreviewIcon : public Component {
public:
    void Initialize(std::string_view value);
    void Show();
    void Hide(float duration);

private:
    Text valueText{this, "valueText"};
    Image iconImage{this, "iconImage"};
    CanvasGroup cg{this, "cg"};
};

/// On the battle's camera: starts it at the background's left edge, and holds it still sideways once an enemy has
/// fallen, so that the next one comes to where the hero stands.
class AdventureCamera : public Component {
public:
    /// Half the visible width, in world units.
    float CameraHalfWidth() const;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine SetBoundaries();
    void OnEnemyDefeated();

    SceneObject bgSprite{this, "bgSprite"};
};

}  // namespace Tessal
