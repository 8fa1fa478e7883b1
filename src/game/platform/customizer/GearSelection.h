#pragma once

#include <string_view>
#include <vector>

#include "engine/View.h"
#include "game/platform/home/HomeWidgets.h"

namespace Tessal {

class GearOption;
class RadioButton;

/// The button of one piece of gear.
class GearSelection : public Component {
public:
    void Initialize(const GearOption* option, std::string_view groupId, int equippedId, bool showTitle);
    void SetLocked();

    const GearOption* gear = nullptr;

private:
    void OnDestroy() override;
    Task<> SetIcon();

    Button button{self};
    CanvasGroup cg{self};
    Link<RadioButton> radioButton{this, "radioButton"};
    Text selectionName{this, "selectionName"};
    Image iconImage{this, "iconImage"};
    SceneObject rarityGradient{this, "rarityGradient"};
    SceneObject titleContainer{this, "titleContainer"};
    SceneObject lockedOverlay{this, "lockedOverlay"};
    /// By rarity: the top and the bottom of the gradient.
    Setting<std::vector<ColorGroup>> rarityColors{this, "rarityColors"};
    bool holdsIcon = false;
};

}  // namespace Tessal
