/*
 * Shows one effect as a picture, either as a live status with its count or as a plain illustration
 * on a tooltip page. Both initializers get the picture from the same type lookup, and they differ
 * in what they do with the count and the button. A tap raises an event that carries the icon
 * itself, so a listener can reach the state stored in it.
 */
#include "game/battle/hud/StatusEffectIcon.h"

#include "game/battle/effects/InstantEffects.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(StatusEffectIcon);

void StatusEffectIcon::OnCreate() {
    showTooltipButton.OnTap(this, &StatusEffectIcon::ShowTooltip);
}

void StatusEffectIcon::InitializeEffectIcon(std::shared_ptr<StatusEffectState> effect) {
    effectState = std::move(effect);
    const std::string text = effectState->GetIconText();
    // An empty text also hides the count's container, so no blank badge remains.
    turnsText.SetText(text);
    textContainerImage.SetActive(!text.empty());
    iconImage.SetSprite(GetEffectSprite(effectState->type));
}

void StatusEffectIcon::InitializeForTooltip(const CardEffectType* type) {
    textContainerImage.SetActive(false);
    const Sprite sprite = GetEffectSprite(type);
    iconImage.SetSprite(sprite);
    // A tooltip reuses one icon for its pages, so this must also switch the icon back on when a
    // page with a picture follows one without.
    self.SetActive(static_cast<bool>(sprite));
    showTooltipButton.SetInteractable(false);
}

// The first match wins, and dynamic_cast also accepts derived classes, so a class that derives
// from another one listed here has to be tested before it.
Sprite StatusEffectIcon::GetEffectSprite(const CardEffectType* type) const {
    if (!type) return {};
    const auto is = [type]<class Effect>() { return dynamic_cast<const Effect*>(type) != nullptr; };
    if (is.operator()<HealCardEffect>()) return healIcon;
    if (is.operator()<DefenseOnAdrenalineEffect>()) return defenseIcon;
    if (is.operator()<ExposeCardEffect>()) return exposeIcon;
    if (is.operator()<FatigueCardEffect>()) return fatigueIcon;
    if (is.operator()<FuryCardEffect>()) return furyIcon;
    if (is.operator()<ValorCardEffect>()) return valorIcon;
    if (is.operator()<ThornsCardEffect>()) return thornsIcon;
    if (is.operator()<PoisonCardEffect>()) return poisonIcon;
    if (is.operator()<LeechOverTimeEffect>()) return leechIcon;
    if (is.operator()<ShieldOverTimeEffect>()) return defenseIcon;
    if (is.operator()<ReinforcedEffect>()) return reinforcedIcon;
    if (is.operator()<BoostCardEffect>()) return boostIcon;
    if (is.operator()<FreeFinishersCardEffect>()) return blitzIcon;
    if (is.operator()<DamageMultiplierStatusEffect>()) return damageMultiplierIcon;
    if (is.operator()<FocusCardEffect>()) return focusIcon;
    if (is.operator()<DrainCardEffect>()) return drainedIcon;
    if (is.operator()<ShortTemperCardEffect>()) return shortTemperIcon;
    if (is.operator()<UnpredictableCardEffect>()) return unpredictableIcon;
    if (is.operator()<UnstoppableForceCardEffect>()) return unstoppableForceIcon;
    if (is.operator()<DoubleAdrenalineGainEffect>()) return doubleTroubleIcon;
    return {};
}

void StatusEffectIcon::ShowTooltip() {
    AdventureEvents::FireStatusEffectIconSelect(this);
}

}  // namespace Tessal
