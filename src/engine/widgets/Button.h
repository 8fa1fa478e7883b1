#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A `TapArea`, or a kit button made of one. Handlers stay wired for as long as their owner exists.
class Button : public Widget<Button> {
public:
    static constexpr const char* Mark = "pressed";
    static constexpr const char* Kind = "TapArea";
    using Widget::Widget;

    /// A press and a release on it, with no drag between. `action` is a lambda or a method of `owner`, and gets `args`.
    template <class Self, class Action, class... Args>
    void OnTap(Self* owner, Action action, Args... args) const {
        OnTap(Callback(owner, std::move(action), std::move(args)...));
    }
    template <class Self, class Action>
    void OnPress(Self* owner, Action action) const {
        OnPress(Callback(owner, std::move(action)));
    }
    void OnTap(Callback callback) const;
    void OnPress(Callback callback) const;
    void RemoveHandlers() const;

    /// While false it still stops taps, but does not answer them.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) const;
};

}  // namespace Tessal
