/*
 * Keeps the quick-draw button in step with its cooldown. Initialize builds the free card state and
 * starts with no cooldown; a chosen card that came from the weapon starts the count, and
 * DecrementCooldown brings it down. The button's own interactable state is set apart from the
 * count, by the cooldown methods and by OnHandStateChange.
 */
#include "game/battle/hand/WeaponAbilityButton.h"

#include "base/Log.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/state/loot/QuickDrawAbility.h"

namespace Tessal {

TESSAL_COMPONENT(WeaponAbilityButton);

namespace {

/// Longer rests show a lock instead of a number.
constexpr int LongestCountShown = 20;

}  // namespace

void WeaponAbilityButton::OnCreate() {
    Subscribe(AdventureEvents::OnCardChosen, &WeaponAbilityButton::OnAnyCardChosen);
}

void WeaponAbilityButton::Initialize(const QuickDrawAbility* quickDraw) {
    ability = quickDraw;
    curCooldown = 0;
    iconImage.SetSprite(ability->card->icon);
    cardState = std::make_shared<BattleCardState>(ability->card, App::AdventurerLevel(), 1.f);
    // Free whatever the statuses do, finishers included.
    cardState->MakeFree();
    UpdateCooldownView();
    // The cooldown is already 0 here, but the button stays off until OnHandStateChange reports the
    // hand in focus.
    button.SetInteractable(false);
}

void WeaponAbilityButton::OnAnyCardChosen(const Ref<BattleCardController>& card) {
    if (card && card->source == BattleCardController::Source::Weapon) SetCooldown();
}

void WeaponAbilityButton::SetCooldown() {
    // Without an ability the rest still lasts one count.
    curCooldown = ability ? ability->cooldown : 1;
    button.SetInteractable(false);
    UpdateCooldownView();
}

void WeaponAbilityButton::DecrementCooldown() {
    if (curCooldown <= 0) return;
    curCooldown -= 1;
    // A cooldown of 3 goes 2, 1, 0 and opens the button on the third call; later calls return
    // above and leave the button as it is.
    if (curCooldown == 0) RemoveCooldown();
    UpdateCooldownView();
}

void WeaponAbilityButton::RemoveCooldown() {
    button.SetInteractable(true);
}

void WeaponAbilityButton::OnHandStateChange(bool inFocus) {
    Log::Debug("Set weapon ability active: {0}", inFocus);
    button.SetInteractable(inFocus && curCooldown == 0);
}

void WeaponAbilityButton::UpdateCooldownView() {
    cooldownText.SetText(curCooldown);
    cooldownObj.SetActive(curCooldown > 0);
    // A count of 20 still shows as a number, while 21 shows the lock in its place.
    lockedImage.SetActive(curCooldown > LongestCountShown);
    cooldownText.SetActive(curCooldown <= LongestCountShown);
}

}  // namespace Tessal
