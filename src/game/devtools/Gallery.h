/*
 * Declares a component that holds a set of sample controls, among them buttons, an input field, a
 * scroll view, a skeleton, a gauge and a dialog, each built with the component itself and a string
 * key. The private methods share those widgets and two pieces of state, a health count and a sound
 * flag, which start at 0 and off.
 */
#pragma once

#include "engine/View.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/world/Skeleton.h"

namespace Tessal {

/// Every piece of the interface kit, in working order.
class Gallery : public Component {
private:
    void OnCreate() override;
    void ShowSheet(int index);
    void Choose(int index);
    void ToggleSound();
    void Greet();
    void Poke();
    void Rest();
    void OpenDialog();
    void CloseDialog();
    void Heal();
    void SetHealth(int points);

    // Members are constructed in the order they are declared, so a widget that needs another one
    // while it is being built must stand below it.
    Widgets<Button> tabs{this, "tabs"};
    Widgets<SceneObject> sheets{this, "sheets"};
    Widgets<Button> choices{this, "choices"};
    ScrollView scroll{this, "scroll"};
    Button backButton{this, "page.backButton"};
    Button soundSwitch{this, "soundSwitch"};
    InputField nameInput{this, "nameInput"};
    Button greetButton{this, "greetButton"};
    Text greeting{this, "balloon.label"};
    Skeleton figure{this, "figure"};
    Button pokeButton{this, "pokeButton"};
    Image healthGauge{this, "healthGauge"};
    Text healthText{this, "healthGauge.label"};
    Button dialogButton{this, "dialogButton"};
    CanvasGroup overlay{this, "overlay"};
    SceneObject dialog{this, "dialog"};
    Button closeButton{this, "dialog.closeButton"};
    Button healButton{this, "healButton"};

    int health = 0;
    bool soundOn = false;
};

}  // namespace Tessal
