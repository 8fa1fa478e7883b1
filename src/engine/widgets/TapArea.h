/*
 * Pointer targets that can be pressed: Control adds a bindable on/off switch to whatever the base
 * already demands, and TapArea adds a held state, announced by its own signal, and separate
 * callback lists for the press and the tap.
 */
#pragma once

#include "engine/Callback.h"
#include "engine/input/PointerTarget.h"

namespace Tessal {

/// What can be pressed, and can be switched off: the base of TapArea and InputArea.
class Control : public PointerTarget {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)

public:
    using PointerTarget::PointerTarget;

    // The switch can only narrow the answer: with it on, the base may still refuse.
    bool IsInteractable() const override { return interactable && PointerTarget::IsInteractable(); }
    bool TakesPress() const override { return true; }

    bool interactable = true;

Q_SIGNALS:
    void interactableChanged();
};

class TapArea : public Control {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    using Control::Control;

    bool IsPressed() const { return pressed; }
    void OnPress(Vec2 position) override;
    void OnRelease(Vec2 position, bool tapped) override;

    std::vector<Callback> onPress;
    std::vector<Callback> onTap;

Q_SIGNALS:
    void pressedChanged();

private:
    bool pressed = false;
};

}  // namespace Tessal
