#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Tessal {

/// An `InputArea`, or the kit's input made of one: a line of text or a password.
class InputField : public Widget<InputField> {
public:
    static constexpr const char* Mark = "editor";
    static constexpr const char* Kind = "InputArea";
    using Widget::Widget;

    /// With what an input method has not yet committed.
    std::string GetText() const;
    /// Raises OnChange when the text differs.
    void SetText(std::string_view text) const;
    void SetInteractable(bool interactable) const;
    void Focus() const;

    Event<std::string>& OnChange() const;
    /// Enter was pressed.
    Event<>& OnSubmit() const;
    Event<>& OnEndEdit() const;
};

}  // namespace Tessal
