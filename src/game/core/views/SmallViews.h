/*
 * Thin views that pass texts, pictures and fades on to the widgets a template binds to them by
 * name. They keep no game state, so callers must push each change again.
 */
#pragma once

#include <string_view>

#include "engine/View.h"

namespace Tessal {

class WeaponData;

class FlashQuestion : public Component {
public:
    void SetText(std::string_view text) { questionText.SetText(text); }
    // Fades from the present opacity, so a Show during a Hide carries on from there. Only the
    // opacity changes, and the object stays active.
    void Show(float duration) { cg.FadeTo(1, duration); }
    void Hide(float duration) { cg.FadeTo(0, duration); }

private:
    Text questionText{this, "questionText"};
    CanvasGroup cg{this, "cg"};
};

class ResourceCounter : public Component {
public:
    void SetIcon(const Sprite& sprite) { icon.SetSprite(sprite); }
    void SetText(std::string_view text) { amountText.SetText(text); }
    // Independent of the amount shown: setting the text to "0" does not disable the button.
    void SetButtonInteractable(bool interactable) { button.SetInteractable(interactable); }

private:
    Text amountText{this, "amountText"};
    Button button{this, "button"};
    Image icon{this, "icon"};
};

class WeaponIcon : public Component {
public:
    void Initialize(const WeaponData& weapon);

private:
    Image weaponImage{this, "weaponImage"};
};

/// A place on a wandering figure's round. Durations are in seconds.
class PatrolWaypoint : public Component {
public:
    Setting<float> stopProbability{this, "stopProbability", 0.5f};
    Setting<float> stopDuration{this, "stopDuration", 3.f};
    Setting<float> stopDurationVariation{this, "stopDurationVariation", 2.f};
};

class CardHandView : public Component {
public:
    SceneObject cardList{this, "cardList"};
};

}  // namespace Tessal
