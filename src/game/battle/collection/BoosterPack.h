#pragma once

#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

class BoosterPackData;
class CardData;
class TutorialArrow;

/// The offer of one pack. A purchase is complete, and queued for saving, before its cards are shown.
class BoosterPack : public Component {
public:
    static constexpr int CardsPerPack = 3;

    void Initialize(const BoosterPackData* packData);

    /// What a purchase gives, going by what the player owns now.
    static std::vector<const CardData*> ChooseCards(const BoosterPackData& packData);
    static const CardData* ChooseCard(const BoosterPackData& packData);

private:
    void OnCreate() override;
    void BuyPack();
    void SavePurchase(int cost, const std::vector<const CardData*>& cards) const;
    void TrackPackPurchase() const;
    void Refresh();

    CanvasGroup cg{this, "cg"};
    Text packName{this, "ribbon.label"};
    Text cardsCollected{this, "cardsCollected"};
    Image packImage{this, "packImage"};
    PrimaryButton button{this, "buyButton"};
    Button viewButton{this, "viewButton"};
    Link<TutorialArrow> tutorialArrow{this, "tutorialArrow"};
    Setting<Sound> sfxBuyPack{this, "sfxBuyPack"};

    const BoosterPackData* data = nullptr;
};

/// The packs that the player has unlocked.
class BoosterPacksView : public Component {
public:
    void Initialize();

private:
    SceneObject boosterPackContainer{this, "boosterPackContainer"};
};

}  // namespace Tessal
