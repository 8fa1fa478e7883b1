/*
 * Fills in the enemy's card from its state and card data, and places it at the right edge, a
 * quarter of the screen height along the vertical axis.
 */
#include "game/battle/hand/EnemyCardController.h"

#include "engine/device/Device.h"
#include "game/battle/cards/BattleCardState.h"

namespace Tessal {

TESSAL_COMPONENT(EnemyCardController);

void EnemyCardController::Initialize(std::shared_ptr<BattleCardState> state, int level) {
    BaseCardController::Initialize(std::move(state), level);
    const Vec2 screen = Screen::Size();
    self.SetScreenPosition({screen.x, 0.25f * screen.y});
    // The state was moved into the base call, so from here on the card is read through cardState.
    icon.SetSprite(cardState->cardData->icon);
    self.Set("skyColor", cardState->cardData->color);
    self.Set("iconColor", cardState->cardData->iconColor);
    titleText.SetText(cardState->cardData->cardName);
    descriptionText.SetText(cardState->GetCardDescription());
}

}  // namespace Tessal
