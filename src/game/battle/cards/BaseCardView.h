#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "game/battle/cards/CardData.h"

namespace Tessal {

class BattleCardState;

/// A card, wherever one is shown. It redraws itself when its state's modifiers change.
class BaseCardView : public Component {
public:
    enum class CardSide { Front, Back };

    void Initialize(std::shared_ptr<BattleCardState> state, CardSide startingSide);
    /// Outside a battle: face up, at the hero's level.
    void Initialize(const CardData* card);
    void SyncViewWithData();

    bool FrontSideUp() const { return curSide == CardSide::Front; }
    bool BackSideUp() const { return curSide == CardSide::Back; }
    float Width() const { return frontBgImage.Size().x; }

    void ShowSide(CardSide side);
    void Flip();
    /// Flips while it turns onto its side, or upright again.
    void SpinFlip(bool flipHorizontal);
    void ShakeAndFlip(float duration);

    /// The back's glow stays transparent, for a reveal to fade in.
    void ShowGlow(CardData::CardRarity rarity);
    void SetGlowColour(CardData::CardRarity rarity);
    void InitializeSunburst(CardData::CardRarity rarity);
    /// Works once.
    void ShowSunburst();

    /// Does nothing for a card whose effects need no explaining.
    void ShowTooltip() const;
    /// In design units on the screen, at the scale its owner shows it; the card keeps to the least size that it is
    /// given.
    void SetMaxDescriptionSize(float fontSize) const { self.Set("maxTextSize", fontSize); }
    void ShowHeroCardBack(const Sprite& sprite) const { backBgImage.SetSprite(sprite); }
    /// Multiplies the front's pictures.
    void SetTint(Color tint) const { self.Set("tint", tint); }

    CanvasGroup cg{this, "cg"};
    Image glowFront{this, "glowFront"};
    Image glowBack{this, "glowBack"};
    std::shared_ptr<BattleCardState> cardState;

private:
    void OnUpdate() override;
    void InitializePlayerCard(const PlayerCardData& card);
    const SceneObject& Face(CardSide side) const { return side == CardSide::Front ? frontCardObj : backCardObj; }
    static Color GetModifierColor(int modifier);

    SceneObject frontCardObj{this, "frontCardObj"};
    SceneObject backCardObj{this, "backCardObj"};
    Image sunBurst{this, "sunBurst"};
    Text titleText{this, "titleText"};
    Text descriptionText{this, "descriptionText"};
    Text energyText{this, "energyText"};
    Text adrenalineText{this, "adrenalineText"};
    SceneObject adrenalineContainer{this, "adrenalineContainer"};
    SceneObject backwardsAdrenalineContainer{this, "backwardsAdrenalineContainer"};
    Image illustration{this, "illustration"};
    Image rarityRing{this, "rarityRing"};
    Image bannerImage{this, "bannerImage"};
    Image frontBgImage{this, "frontBgImage"};
    Image backBgImage{this, "backBgImage"};
    Setting<Sprite> woundRing{this, "woundRing"};
    /// By rarity.
    Setting<std::vector<Sprite>> rarityRings{this, "rarityRings"};

    CardSide curSide = CardSide::Front;
};

}  // namespace Tessal
