/*
 * Shows the active collectable of one collection in the camp and opens the collection's menu on a
 * tap. SetCollectables reads the camp state afresh at the start and on three events, so the spot
 * keeps no choice of its own. It drops unknown ids, then hides the spot or hands the rest to
 * SetBasic or SetSkeleton, which take the first.
 */
#include "game/camp/collections/CollectionSpot.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "engine/world/Camera.h"
#include "game/camp/collections/CollectableSkeleton.h"
#include "game/camp/collections/CollectionMenu.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_COMPONENT(CollectionSpot);

void CollectionSpot::OnCreate() {
    Subscribe(CampEvents::OnCollectableSelect, &CollectionSpot::SetCollectables);
    Subscribe(CampEvents::OnRefreshCollectables, &CollectionSpot::SetCollectables);
    Subscribe(CommonEvents::OnBannerScreenEnd, &CollectionSpot::SetCollectables);

    // An interface element over the spot takes the release itself, so a tap here is never one on the interface.
    const auto button = self.As<Button>();
    // Noted at the press so that OnRelease can tell a tap from a drag.
    button.OnPress(this, [this] { mouseDownCameraPos = Camera::Main().Position(); });
    button.OnTap(this, &CollectionSpot::OnRelease);
}

void CollectionSpot::OnStart() {
    SetCollectables();
}

void CollectionSpot::OnRelease() {
    // With the threshold at 0.15, a camera shift of (0.1, 0.1) is 0.141 long and opens the menu;
    // (0.12, 0.1) is 0.156 and does not.
    if ((Camera::Main().Position() - mouseDownCameraPos).Length() <= distanceThreshold) OpenCollections();
}

void CollectionSpot::SetCollectables() {
    // An id that the game no longer has stays stored, and is passed over.
    std::vector<int> ids = App::CurCardAdventure()->campState->GetCollection(collectionData->id);
    // With 7 and 3 stored and 7 unknown, 3 is shown. The filter also lets SetBasic and SetSkeleton
    // use what FindCollectable returns without a null check.
    std::erase_if(ids, [this](int id) { return !FindCollectable(id); });
    Log::Info("Setting collectables for {}: num options: {}", collectionData->collectableName, ids.size());
    if (ids.empty()) {
        SetRenderVisible(false);
        return;
    }
    SetRenderVisible(true);
    if (collectableSkeleton) {
        SetSkeleton(ids);
    } else {
        SetBasic(ids);
    }
}

const CollectableLootData* CollectionSpot::FindCollectable(int id) const {
    return FirstOrNull(collectionData->collectables, [id](const CollectableLootData* item) { return item->id == id; });
}

void CollectionSpot::SetBasic(const std::vector<int>& collectables) {
    const CollectableLootData* shown = FindCollectable(collectables.front());
    for (const SceneObject& renderer : renderers) {
        const auto picture = renderer.As<Image>();
        picture.SetSprite(shown->sprite);
        picture.SetColor(Color{1, 1, 1, 1});
    }
}

// Needs at least one id, and the first must be known to the collection, as SetCollectables
// ensures. The idle starts over even when the collectable is the same as before.
void CollectionSpot::SetSkeleton(const std::vector<int>& collectables) {
    const CollectableLootData* shown = FindCollectable(collectables.front());
    collectableSkeleton->Initialize(shown);
}

void CollectionSpot::SetRenderVisible(bool visible) {
    for (const SceneObject& renderer : renderers) renderer.SetActive(visible);
    hidden = !visible;
}

void CollectionSpot::OpenCollections() {
    // A spot with nothing to show opens no menu.
    if (hidden) return;
    SceneObject parent = Scenes::FindWithTag("MenuParent");
    if (!parent) parent = App::OverlayParent();
    Instantiate<CollectionMenu>(*collectionMenuTemplate, parent)->Initialize(collectionData);
}

}  // namespace Tessal
