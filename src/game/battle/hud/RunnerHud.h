#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/View.h"

namespace Tessal {

class Health;
class HealthBar;
class StatusEffectIcon;
class StatusEffectManager;

/// A combatant's name, health, defense and statuses. The enemies of an encounter share one.
class RunnerHud : public Component {
public:
    void Initialize(Ref<StatusEffectManager> manager, Ref<Health> runnerHealth, std::string_view battlerName,
                    bool hideHealth);
    /// Brings the bar up to date at the end of the frame.
    Routine SetHealthPercent();
    void OnDefenseChange(int newDefense);
    void FadeIn(float delay);
    void FadeOut(float delay);
    /// Removes the statuses of the combatant that it shows now.
    Routine ResetStatusEffects(float delay);

private:
    void OnCreate() override;
    void OnStatusEffectChange(const Ref<StatusEffectManager>& manager);
    void OnStatusEffectSelect(const Ref<StatusEffectIcon>& icon);
    void SyncIcons();
    void Fade(float alpha, float delay);

    Text nameText{this, "nameText"};
    Text defenseText{this, "defenseText"};
    SceneObject defenseBadge{this, "defenseBadge"};
    SceneObject effectsTransform{this, "effectsTransform"};
    Link<HealthBar> healthBar{this, "healthBar"};
    Setting<std::string> statusEffectIconTemplate{this, "statusEffectIconTemplate", "StatusEffectIcon"};

    Ref<Health> health;
    Ref<StatusEffectManager> statusEffectManager;
    std::vector<Ref<StatusEffectIcon>> statusEffectIcons;
    bool hiddenHealth = false;
    Tween fade;
};

}  // namespace Tessal
