#pragma once

#include <string>

#include "engine/View.h"

namespace Tessal {

/// One choice of a group. Its Script goes in a TapArea that declares `property bool selected` and binds its colours to
/// that. A selection is announced as CommonEvents::OnRadioButtonSelect.
class RadioButton : public Component {
public:
    /// The others of its group deselect, `silent` or not. It takes no taps while it is selected.
    void Select(bool silent);
    void Deselect();

    const Button button{self};
    Setting<std::string> groupId{this, "groupId", ""};
    /// For the handlers, to tell the choices apart.
    Setting<std::string> buttonId{this, "buttonId", ""};
    bool selected = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& selectedButton, bool silent);
    void SetSelected(bool on);
};

}  // namespace Tessal
