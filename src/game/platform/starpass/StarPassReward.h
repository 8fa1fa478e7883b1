#pragma once

#include "engine/View.h"
#include "game/platform/items/ItemIcon.h"
#include "game/platform/items/PlatformItemInstance.h"

namespace Tessal {

/// One reward of the season pass, on its rarity's colours.
class StarPassReward : public Component {
public:
    enum class State { NotReceived, Received, Locked };

    /// `premium` marks a tier's second reward. One that is neither `visible` nor received shows only its silhouette.
    void Initialize(const PlatformItemInstance& item, bool premium, State rewardState, bool visible, bool showBadge);
    /// At once when there is no delay.
    void ShowStateBadge(float delay);
    void Shine(float delay) { self.PropertyTo("shine", 1, 0.6f).SetDelay(delay).SetEase(Ease::Linear); }

private:
    const Sprite& SilhouetteOf(const BaseItemData* itemData) const;

    ItemIcon itemImage{this, "itemImage"};
    SceneObject quantityContainer{this, "quantityContainer"};
    Text quantityText{this, "quantityContainer.label"};
    SceneObject receivedBadge{this, "receivedBadge"};
    SceneObject lockedBadge{this, "lockedBadge"};
    /// By rarity.
    Setting<std::vector<Color>> mysteryColors{this, "mysteryColors"};
    /// By BaseItemData::ItemType.
    Setting<std::vector<Sprite>> silhouettes{this, "silhouettes"};

    State state = State::NotReceived;
};

}  // namespace Tessal
