#pragma once

#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class BaseCardView;
class CardData;
class PlayerCardData;

/// A card from a pack: it rises face down, and a tap turns it over.
class BoosterPackCard : public Component {
public:
    void Initialize(const CardData* cardData);
    void Show();
    void StopAnimations() const;

private:
    void OnCreate() override;
    void OnClick();
    void Reveal();

    const Button button{self};
    Link<BaseCardView> baseCardView{this, "baseCardView"};
    SceneObject rarityPlate{this, "rarityPlate"};
    Text rarityText{this, "rarityPlate.label"};
    Setting<Sprite> heroCardBack{this, "heroCardBack"};
    /// By rarity.
    Setting<std::vector<std::string>> rarityNames{this, "rarityNames"};
    Setting<std::vector<Sound>> sfxReveal{this, "sfxReveal"};
    Setting<Sound> sfxShow{this, "sfxShow"};
    Setting<Sound> sfxClick{this, "sfxClick"};
    Setting<float> offsetY{this, "offsetY", 100.f};

    const PlayerCardData* playerCardData = nullptr;
    bool readyToFlip = false;
    bool flipped = false;
};

/// Shows the cards of a bought pack, and can be left once all are turned over.
class BoosterPackOpenScreen : public Component {
public:
    /// At least one for each slot. Any more are not shown.
    void Initialize(const std::vector<const CardData*>& chosenCards);

private:
    void OnCreate() override;
    void EnableButton();
    void Close();

    CanvasGroup cg{this, "cg"};
    Links<BoosterPackCard> cards{this, "cards"};
    Button continueButton{this, "continueButton"};

    int cardsFlipped = 0;
};

}  // namespace Tessal
