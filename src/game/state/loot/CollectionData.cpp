/*
 * Defines a group of collectables and tells whether the camp has room to show one more. The
 * inventory asks this when a collectable is gained.
 */
#include "game/state/loot/CollectionData.h"

#include "base/Lists.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_DEFINITION(CollectionData);

void CollectionData::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("collectableName", collectableName);
    field.Required("collectableNameSingular", collectableNameSingular);
    field("maxActiveCount", maxActiveCount);
    field.Required("collectables", collectables);
}

bool CollectionData::HasVisibleRoom() const {
    // With the default maximum of 1, an empty spot has room (0 < 1) and a spot showing one has
    // none.
    return Count(App::CurCardAdventure()->campState->GetCollection(id)) < maxActiveCount;
}

}  // namespace Tessal
