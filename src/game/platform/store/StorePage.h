/*
 * Declares the three views of the store and what they share: an offer held by shared_ptr. The page
 * keeps the list and hands an offer to a tile; a tap sends it back by event, and the page passes
 * it to a confirmation menu, which shows it in a nested read-only tile. On a tile or a menu,
 * Initialize has to run before a tap can be answered, since it supplies the offer.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "game/platform/items/ItemIcon.h"
#include "game/platform/shell/PlatformButton.h"
#include "game/platform/shell/PlatformPage.h"

namespace Tessal {

class DynamicGrid;
class StoreItemInstance;

/// One offer as a tile: the gear, its name and price, or that it is owned. Also the preview in the confirmation.
class StoreSelection : public Component {
public:
    void Initialize(std::shared_ptr<StoreItemInstance> item);
    void SetOwned();
    void SetReadOnly();
    void SetCostColor(Color color);
    void OnClick();
    void OnStorePurchaseComplete(const std::shared_ptr<StoreItemInstance>& item);

    // Null until Initialize. ShowIfOwned and OnStorePurchaseComplete test it, since an event can
    // arrive earlier.
    std::shared_ptr<StoreItemInstance> storeItem;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowIfOwned();

    Button button{this, "tile"};
    Text titleText{this, "titleText"};
    Text costText{this, "costContainer.label"};
    SceneObject costContainer{this, "costContainer"};
    SceneObject ownedContainer{this, "ownedContainer"};
    ItemIcon itemImage{this, "itemImage"};
};

/// Asks before buying, then shows how it went and closes.
class ConfirmStoreSelectionMenu : public Component {
public:
    void Initialize(std::shared_ptr<StoreItemInstance> item);
    void ConfirmPurchase();
    void Close();

    std::shared_ptr<StoreItemInstance> storeItem;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OfferOnlyWhatIsNotOwned();
    Task<> Purchase();
    void OnPurchaseSuccess();
    void OnPurchaseFail();

    PlatformButton buyButton{this, "buyButton"};
    Button closeButton{this, "dialog.closeButton"};
    Link<StoreSelection> itemPreview{this, "itemPreview"};
    SceneObject processingScreen{this, "processingScreen"};
    SceneObject checkMark{this, "checkMark"};
    SceneObject errorMessage{this, "errorMessage"};
    SceneObject loadingSpinner{this, "loadingSpinner"};

    // Set by the first Close, so that the button and the timer cannot close the menu twice.
    bool closed = false;
};

/// The Store page: gear for ludos.
class StorePage : public PlatformPage {
public:
    void Initialize(bool isGameActive) override;
    void SyncNumLudos();
    void PopulateGear();
    void OnStoreSelectionClick(const std::shared_ptr<StoreItemInstance>& item);

    // Refilled by PopulateGear without the offers of unknown gear, so it can be shorter than the
    // configured list: five offers with one unknown id leave four.
    std::vector<std::shared_ptr<StoreItemInstance>> storeItems;

private:
    void OnEnable() override;

    Setting<std::string> tileTemplate{this, "tileTemplate", "StoreSelection"};
    Setting<std::string> confirmTemplate{this, "confirmTemplate", "ConfirmStoreSelectionMenu"};
    SceneObject menuParent{this, "menuParent"};
    Link<DynamicGrid> featuredGearGrid{this, "featuredGearGrid"};
    Text ludosText{this, "ludosText"};
};

}  // namespace Tessal
