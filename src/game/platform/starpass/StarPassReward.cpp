/*
 * Draws one reward of a tier: the item or its silhouette, its quantity and a badge for its state.
 * Initialize can run again on the same object, and ShowStateBadge goes by the state it stored
 * last.
 */
#include "game/platform/starpass/StarPassReward.h"

#include "game/core/App.h"
#include "game/devtools/DebugTool.h"

namespace Tessal {

TESSAL_COMPONENT(StarPassReward);

void StarPassReward::Initialize(const PlatformItemInstance& item, bool premium, State rewardState, bool visible,
                                bool showBadge) {
    state = rewardState;
    const int rarity = item.data ? static_cast<int>(item.GetRarity()) : 0;
    self.Set("rarity", rarity);
    self.Set("premium", premium);

    const bool revealed = App::IsDebugBuild() && DebugTool::Instance.seeAllLevelRewards;
    if (item.data && (visible || revealed || state == State::Received)) {
        itemImage.Show(item.data);
    } else {
        // A reward without data takes rarity 0 and the Resource silhouette, so both lists need
        // those entries.
        itemImage.Show(SilhouetteOf(item.data), mysteryColors->at(rarity));
    }

    // Both go back to 0 first, since an earlier Initialize may have left a badge showing.
    receivedBadge.SetScale(0);
    lockedBadge.SetScale(0);
    if (showBadge) ShowStateBadge(0);
    quantityText.SetText(item.quantity);
    quantityContainer.SetActive(item.quantity > 1);
}

const Sprite& StarPassReward::SilhouetteOf(const BaseItemData* itemData) const {
    return silhouettes->at(static_cast<int>(itemData ? itemData->TypeId() : BaseItemData::ItemType::Resource));
}

void StarPassReward::ShowStateBadge(float delay) {
    if (state == State::NotReceived) return;
    const SceneObject& badge = state == State::Received ? receivedBadge : lockedBadge;
    if (delay == 0) return badge.SetScale(1);
    badge.ScaleTo(1, 0.5f).SetEase(Ease::OutBack).SetDelay(delay);
}

}  // namespace Tessal
