#pragma once

#include <memory>

#include "engine/View.h"

namespace Tessal {

class BattleCardController;
class BattleCardState;
class QuickDrawAbility;

/// Beside the hand: offers the deck's quick-draw ability, a free card, and then rests for its cooldown in player turns.
class WeaponAbilityButton : public Component {
public:
    void Initialize(const QuickDrawAbility* quickDraw);
    void DecrementCooldown();
    /// Usable exactly while the hand is in focus and the cooldown is over.
    void OnHandStateChange(bool inFocus);
    void SetCooldown();
    void RemoveCooldown();
    void UpdateCooldownView();
    void SetInteractable(bool interactable) { button.SetInteractable(interactable); }

    /// The card-select phase answers its taps.
    Button button{this, "button"};
    const QuickDrawAbility* ability = nullptr;
    int curCooldown = 0;
    /// The one copy that every quick-draw card of the battle plays.
    std::shared_ptr<BattleCardState> cardState;

private:
    void OnCreate() override;
    void OnAnyCardChosen(const Ref<BattleCardController>& card);

    Image iconImage{this, "iconImage"};
    SceneObject cooldownObj{this, "cooldownObj"};
    Text cooldownText{this, "cooldownText"};
    SceneObject lockedImage{this, "lockedImage"};
};

}  // namespace Tessal
