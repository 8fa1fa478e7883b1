#pragma once

#include "engine/View.h"

namespace Tessal {

class BaseCardView;
class BoosterPackData;
class PlayerCardData;

/// A card of a pack, with the number of copies owned.
class ViewBoosterPackCard : public Component {
public:
    void Initialize(const PlayerCardData* cardData);
    void Show(float delay);

private:
    void OnCreate() override;

    CanvasGroup cg{this, "cg"};
    Link<BaseCardView> card{this, "card"};
    /// Over the card: a tap explains its bolded words, as everywhere a card is shown.
    Button cardButton{this, "cardButton"};
    Text quantityText{this, "quantityText"};
};

/// All that a pack can hold, by rarity.
class ViewBoosterPackMenu : public Component {
public:
    void Initialize(const BoosterPackData* packData);

private:
    void OnCreate() override;
    void Close();

    CanvasGroup cg{this, "cg"};
    Text packName{this, "cg.label"};
    Button closeButton{this, "cg.backButton"};
    SceneObject cardsContainer{this, "cardsViewport.grid"};
};

}  // namespace Tessal
