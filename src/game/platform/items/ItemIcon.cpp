#include "game/platform/items/ItemIcon.h"

#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/platform/items/BaseItemData.h"

namespace Tessal {
namespace {

void LetGo(const std::string& key) {
    if (App::assets && !key.empty()) App::assets->RemoveAssetDependency(key);
}

}  // namespace

void ItemIcon::Show(const BaseItemData* item) {
    // Let go only afterwards, so that showing the same item again does not load it again.
    const std::string previous = std::exchange(heldKey, {});
    Show({}, App::Colors::invisible);
    Fetch(this, Owner(this), item);
    LetGo(previous);
}

void ItemIcon::Show(const Sprite& sprite, Color tint) {
    Release();
    image.SetSprite(sprite);
    image.SetColor(tint);
}

/// Not a method, because a load that outlives its request must still give its hold back.
Task<> ItemIcon::Fetch(ItemIcon* icon, Owner request, const BaseItemData* item) {
    const Sprite sprite = co_await item->FetchIcon();
    if (!sprite) co_return;
    if (!request) co_return LetGo(item->AddressableKey());
    icon->Show(sprite);
    icon->heldKey = item->AddressableKey();
}

void ItemIcon::Release() {
    ExpireRefs();
    LetGo(std::exchange(heldKey, {}));
}

}  // namespace Tessal
