/*
 * Runs the handlers wired to a TapArea: a press calls those in onPress, and a release calls those
 * in onTap if it counted as a tap. Button keeps no handlers itself but adds them to the TapArea
 * that ItemAs gives.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/TapArea.h"

namespace Tessal {
namespace {

/// Takes a copy, since a handler may rewire the button.
void CallAll(std::vector<Callback> callbacks) {
    for (const Callback& callback : callbacks) callback();
}

}  // namespace

void TapArea::OnPress(Vec2) {
    pressed = true;
    Q_EMIT pressedChanged();
    CallAll(onPress);
}

void TapArea::OnRelease(Vec2, bool tapped) {
    pressed = false;
    Q_EMIT pressedChanged();
    if (tapped) CallAll(onTap);
}

void Button::OnTap(Callback callback) const {
    ItemAs<TapArea>(*this).onTap.push_back(std::move(callback));
}

void Button::OnPress(Callback callback) const {
    ItemAs<TapArea>(*this).onPress.push_back(std::move(callback));
}

// Clears both lists. Called from a handler, it does not stop the remaining handlers of that round.
void Button::RemoveHandlers() const {
    ItemAs<TapArea>(*this).onTap.clear();
    ItemAs<TapArea>(*this).onPress.clear();
}

bool Button::IsInteractable() const {
    return ItemAs<TapArea>(*this).interactable;
}

void Button::SetInteractable(bool interactable) const {
    Set("interactable", interactable);
}

}  // namespace Tessal
