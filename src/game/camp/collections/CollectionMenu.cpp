/*
 * Builds a menu with one entry for each collectable of a collection and stores the player's choice
 * in the camp state. Entries keep no selection of their own: Select writes the state and fires an
 * event, and each entry answers by reading the state again, so the mark moves from the old choice
 * to the new.
 */
#include "game/camp/collections/CollectionMenu.h"

#include <algorithm>

#include "base/Lists.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

constexpr float FadeSeconds = 0.25f;

CampState& Camp() {
    return *App::CurCardAdventure()->campState;
}

}  // namespace

TESSAL_COMPONENT(CollectionMenu);
TESSAL_COMPONENT(Collectable);

void CollectionMenu::OnCreate() {
    closeButton.OnTap(this, &CollectionMenu::Close);
}

void CollectionMenu::Initialize(const CollectionData* collectionData) {
    collectionName.SetText(collectionData->GetName(false));
    // A copy, so that sorting by id leaves the order of the shared collection data alone.
    std::vector<const CollectableLootData*> collectables = collectionData->collectables;
    std::ranges::sort(collectables, {}, &CollectableLootData::id);
    for (const CollectableLootData* collectable : collectables) {
        Instantiate<Collectable>(*collectableTemplate, collectablesParent)->Initialize(collectable);
    }
    cg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds);
    AudioEvents::FirePlayOpenSfx();
}

void CollectionMenu::Close() {
    AudioEvents::FirePlayCloseSfx();
    // A second tap during the fade would play the sound and start the closing again.
    closeButton.SetInteractable(false);
    cg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { Destroy(); });
}

void Collectable::OnCreate() {
    Subscribe(CampEvents::OnCollectableSelect, &Collectable::RefreshState);
    button.OnTap(this, &Collectable::Select);
}

void Collectable::Initialize(const CollectableLootData* collectableData) {
    data = collectableData;
    image.SetSprite(data->sprite);
    if (nameText) nameText.SetText(data->GetName());
    cg.SetAlpha(0);
    cg.FadeTo(1, FadeSeconds);
    RefreshState();
    if (!App::CurCardAdventure()->inventory->HasLoot(data)) SetLocked();
}

bool Collectable::IsActive() const {
    return Contains(Camp().GetCollection(data->GetCollection()->id), data->id);
}

void Collectable::RefreshState() {
    selectedImage.SetActive(IsActive());
}

// A locked entry keeps its place and its name, but its picture is invisible and its button takes
// no tap.
void Collectable::SetLocked() {
    image.SetAlpha(0);
    button.SetInteractable(false);
    self.Set("locked", true);
}

void Collectable::Select() {
    // Replaces the collection's active list by this one id. It must precede the event, whose
    // listeners read the list.
    Camp().SetActiveCollectables(data->GetCollection()->id, {data->id});
    CampEvents::FireCollectableSelect(this);
    AudioEvents::FirePlayNextSfx();
}

}  // namespace Tessal
