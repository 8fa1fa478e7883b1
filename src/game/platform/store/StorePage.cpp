/*
 * Fills the store from the remote configuration and takes a purchase from the tap to its result. A
 * tapped tile raises an event with its offer, the page answers by creating a confirmation menu for
 * that offer, and the menu runs StoreItemInstance::TryBuy. Page, tile and menu hold the same
 * shared offer. Results come back through PlatformEvents: a completed purchase or an inventory
 * update turns matching tiles to owned, and an update of the ludos or the inventory redraws the
 * balance.
 */
#include "game/platform/store/StorePage.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/platform/customizer/DynamicGrid.h"
#include "game/platform/store/StoreItemInstance.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

constexpr float CheckMarkSeconds = 0.25f;
constexpr float CloseAfterSuccess = 1;
constexpr float CloseAfterFailure = 4;

}  // namespace

TESSAL_COMPONENT(StoreSelection);
TESSAL_COMPONENT(ConfirmStoreSelectionMenu);
TESSAL_COMPONENT(StorePage);

void StoreSelection::OnCreate() {
    button.OnTap(this, &StoreSelection::OnClick);
}

void StoreSelection::OnEnable() {
    Subscribe(PlatformEvents::OnStorePurchaseComplete, &StoreSelection::OnStorePurchaseComplete);
    Subscribe(PlatformEvents::OnInventoryUpdated, &StoreSelection::ShowIfOwned);
    // The account may have gained the item while the tile was hidden.
    ShowIfOwned();
}

// Does nothing until Initialize has supplied an offer and the save has an inventory, since
// OnEnable and the inventory event can call it earlier. It only ever switches the tile to owned;
// the price comes back through Initialize.
void StoreSelection::ShowIfOwned() {
    const auto& inventory = App::save->inventory;
    if (storeItem && inventory && inventory->HasItem(storeItem->itemData)) SetOwned();
}

void StoreSelection::Initialize(std::shared_ptr<StoreItemInstance> item) {
    storeItem = std::move(item);
    const BaseItemData* data = storeItem->itemData;
    itemImage.Show(data);
    titleText.SetText(data->ItemName());
    costText.SetText(storeItem->cost);
    costContainer.SetActive(true);
    ownedContainer.SetActive(false);
    // Comes last, because the lines above put the tile back to showing a price.
    ShowIfOwned();
}

void StoreSelection::SetOwned() {
    costContainer.SetActive(false);
    ownedContainer.SetActive(true);
    SetReadOnly();
}

void StoreSelection::SetReadOnly() {
    button.SetInteractable(false);
}

void StoreSelection::SetCostColor(Color color) {
    costText.SetColor(color);
}

void StoreSelection::OnClick() {
    PlatformEvents::FireStoreSelectionClick(storeItem);
}

void StoreSelection::OnStorePurchaseComplete(const std::shared_ptr<StoreItemInstance>& item) {
    // Compares the gear and not the offer pointers, so a second offer of the same gear is marked
    // as owned too.
    if (storeItem && item->itemData->Equals(*storeItem->itemData)) SetOwned();
}

void ConfirmStoreSelectionMenu::OnCreate() {
    buyButton.OnTap(this, &ConfirmStoreSelectionMenu::ConfirmPurchase);
    closeButton.OnTap(this, &ConfirmStoreSelectionMenu::Close);
}

void ConfirmStoreSelectionMenu::OnEnable() {
    Subscribe(PlatformEvents::OnInventoryUpdated, &ConfirmStoreSelectionMenu::OfferOnlyWhatIsNotOwned);
}

void ConfirmStoreSelectionMenu::OfferOnlyWhatIsNotOwned() {
    // The server refuses gear that the account owns, bought elsewhere or by a purchase whose reply was lost.
    const auto& inventory = App::save->inventory;
    // During a purchase ConfirmPurchase has already disabled the button, so nothing is done while
    // the processing screen shows.
    if (storeItem && inventory && !processingScreen.IsActive() && inventory->HasItem(storeItem->itemData)) {
        buyButton.SetInteractable(false, true);
    }
}

void ConfirmStoreSelectionMenu::Initialize(std::shared_ptr<StoreItemInstance> item) {
    // Hidden first, because OfferOnlyWhatIsNotOwned does nothing while this screen is active.
    processingScreen.SetActive(false);
    storeItem = std::move(item);
    itemPreview->Initialize(storeItem);
    // A tap on the preview would raise the selection event again, and the page would open a second
    // menu.
    itemPreview->SetReadOnly();
    // A balance equal to the price is enough: with 200 ludos, a cost of 200 leaves the button
    // alone and 201 disables it.
    if (App::save->inventory->ludos < storeItem->cost) {
        itemPreview->SetCostColor(App::Colors::IncorrectDark);
        buyButton.SetInteractable(false, true);
    }
    OfferOnlyWhatIsNotOwned();
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    PlatformEvents::FireFullScreenPageOpened();
}

void ConfirmStoreSelectionMenu::ConfirmPurchase() {
    buyButton.SetInteractable(false, true);
    // Keeps the player from closing the menu while the request runs; OnPurchaseSuccess or
    // OnPurchaseFail closes it later by a timer.
    closeButton.SetInteractable(false);
    processingScreen.SetActive(true);
    checkMark.SetScale(0);
    errorMessage.SetScale(0);
    loadingSpinner.SetActive(true);
    Purchase();
}

Task<> ConfirmStoreSelectionMenu::Purchase() {
    // The menu shows the success, and sounds it, before the purchase is announced; without the menu there is nothing
    // to show, and the purchase still counts.
    const Ref<ConfirmStoreSelectionMenu> menu = this;
    const auto showSuccess = [menu] {
        if (menu) menu->OnPurchaseSuccess();
    };
    try {
        co_await StoreItemInstance::TryBuy(storeItem, showSuccess);
    } catch (const std::exception&) {
        // TryBuy has logged the failure before rethrowing it, so the menu only has to show it.
        OnPurchaseFail();
    }
}

void ConfirmStoreSelectionMenu::OnPurchaseSuccess() {
    loadingSpinner.SetActive(false);
    checkMark.ScaleTo(1, CheckMarkSeconds).SetEase(Ease::OutBack);
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    DelaySeconds(CloseAfterSuccess, [this] { Close(); });
}

void ConfirmStoreSelectionMenu::OnPurchaseFail() {
    loadingSpinner.SetActive(false);
    errorMessage.ScaleTo(1, CheckMarkSeconds).SetEase(Ease::OutBack);
    AudioEvents::FirePlayPlatformSfx(SfxType::Bad, 0);
    DelaySeconds(CloseAfterFailure, [this] { Close(); });
}

void ConfirmStoreSelectionMenu::Close() {
    // The close button and the delayed calls both end here. The flag lets the first one through,
    // so the closed event is raised once for the opened event of Initialize.
    if (std::exchange(closed, true)) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    PlatformEvents::FireFullScreenPageClosed();
    Destroy();
}

void StorePage::OnEnable() {
    Subscribe(PlatformEvents::OnStoreSelectionClick, &StorePage::OnStoreSelectionClick);
    Subscribe(PlatformEvents::OnLudosUpdated, &StorePage::SyncNumLudos);
    Subscribe(PlatformEvents::OnInventoryUpdated, &StorePage::SyncNumLudos);
    SyncNumLudos();
}

void StorePage::Initialize(bool gameActive) {
    PlatformPage::Initialize(gameActive);
    SyncNumLudos();
    PopulateGear();
}

void StorePage::SyncNumLudos() {
    const auto& inventory = App::save->inventory;
    // Shows 0 while the save has no inventory yet.
    ludosText.SetText(inventory ? inventory->ludos : 0);
}

void StorePage::PopulateGear() {
    constexpr std::string_view Key = "store_items";
    const std::string json = App::remoteConfig->GetString(Key);
    std::vector<StoreItemInstance> offers;
    ReadJsonText(json, offers, Key);
    Log::Info("Store Items: {}, json: {}", offers.size(), json);
    storeItems.clear();
    for (StoreItemInstance& offer : offers) {
        // Resolved before the copy below, so the shared offer that the tile receives carries its
        // itemData.
        offer.Initialize();
        if (!offer.itemData) {
            Log::Warning("The store offers an unknown item: type {}, id {}", offer.typeId, offer.itemId);
            continue;
        }
        storeItems.push_back(std::make_shared<StoreItemInstance>(offer));
        Instantiate<StoreSelection>(*tileTemplate, featuredGearGrid->grid)->Initialize(storeItems.back());
    }
    // Runs after the loop, when the tiles it is to arrange exist.
    featuredGearGrid->Initialize();
}

void StorePage::OnStoreSelectionClick(const std::shared_ptr<StoreItemInstance>& item) {
    Instantiate<ConfirmStoreSelectionMenu>(*confirmTemplate, menuParent)->Initialize(item);
}

}  // namespace Tessal
