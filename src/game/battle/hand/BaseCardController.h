#pragma once

#include <memory>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class BattleCardState;
class CardData;

/// A card object of the battle: sized from the bottom HUD, slid to the middle of the screen when it is played, and
/// faded away. Its position is its centre.
class BaseCardController : public Component {
public:
    virtual void Initialize(std::shared_ptr<BattleCardState> state, int level);
    void SetSize();
    /// The hand's selected card is scaled up and sits higher than the enemy's move.
    void SlideToSelectedPosition(bool scaled);
    void DestroyCard(float delay);

    const CardData* GetCardData() const;
    float CardWidth() const { return cardFrontImage.Size().x; }
    float CardHeight() const { return cardFrontImage.Size().y; }

    std::shared_ptr<BattleCardState> cardState;
    int battlerLevel = 1;

protected:
    SceneObject cardFrontImage{this, "cardFrontImage"};
    CanvasGroup cardCg{this, "cardCg"};
    Setting<Sound> sfxSelect{this, "sfxSelect", Sound("sfx/hand-select")};
    Setting<float> overlappingRatio{this, "overlappingRatio", 0.6f};
    Setting<float> selectedSize{this, "selectedSize", 1.35f};
};

}  // namespace Tessal
