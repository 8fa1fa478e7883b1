#pragma once

#include "game/battle/hand/BaseCardController.h"

namespace Tessal {

/// The move that the enemy is using, shown as a card from the right edge of the screen.
class EnemyCardController : public BaseCardController {
public:
    void Initialize(std::shared_ptr<BattleCardState> state, int level) override;

private:
    Image icon{this, "icon"};
    Text titleText{this, "titleText"};
    Text descriptionText{this, "descriptionText"};
};

}  // namespace Tessal
