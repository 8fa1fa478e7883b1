#pragma once

#include <memory>

#include "engine/View.h"

namespace Tessal {

class CardEffectType;
class StatusEffectState;

/// The picture of one status, with its stacks. A tap asks for its tooltip.
class StatusEffectIcon : public Component {
public:
    void InitializeEffectIcon(std::shared_ptr<StatusEffectState> effect);
    /// No count, and no tap. Hidden when the effect has no picture.
    void InitializeForTooltip(const CardEffectType* type);
    /// Empty for an effect that has no picture.
    Sprite GetEffectSprite(const CardEffectType* type) const;
    void ShowTooltip();

    /// None for a tooltip's icon.
    std::shared_ptr<StatusEffectState> effectState;

private:
    void OnCreate() override;

    Text turnsText{this, "turnsText"};
    SceneObject textContainerImage{this, "textContainerImage"};
    Image iconImage{this, "iconImage"};
    Button showTooltipButton{this, "showTooltipButton"};

    Setting<Sprite> healIcon{this, "healIcon"};
    Setting<Sprite> defenseIcon{this, "defenseIcon"};
    Setting<Sprite> fatigueIcon{this, "fatigueIcon"};
    Setting<Sprite> exposeIcon{this, "exposeIcon"};
    Setting<Sprite> furyIcon{this, "furyIcon"};
    Setting<Sprite> valorIcon{this, "valorIcon"};
    Setting<Sprite> thornsIcon{this, "thornsIcon"};
    Setting<Sprite> poisonIcon{this, "poisonIcon"};
    Setting<Sprite> leechIcon{this, "leechIcon"};
    Setting<Sprite> reinforcedIcon{this, "reinforcedIcon"};
    Setting<Sprite> boostIcon{this, "boostIcon"};
    Setting<Sprite> blitzIcon{this, "blitzIcon"};
    Setting<Sprite> damageMultiplierIcon{this, "damageMultiplierIcon"};
    Setting<Sprite> focusIcon{this, "focusIcon"};
    Setting<Sprite> drainedIcon{this, "drainedIcon"};
    Setting<Sprite> shortTemperIcon{this, "shortTemperIcon"};
    Setting<Sprite> unpredictableIcon{this, "unpredictableIcon"};
    Setting<Sprite> unstoppableForceIcon{this, "unstoppableForceIcon"};
    Setting<Sprite> doubleTroubleIcon{this, "doubleTroubleIcon"};
};

}  // namespace Tessal
