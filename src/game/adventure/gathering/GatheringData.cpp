/*
 * Reads and checks the entries for the kinds of tree and ore and finds them by kind, with Check
 * upholding the list lengths that GatheringEncounter relies on when it indexes pictures and
 * sounds.
 */
#include "game/adventure/gathering/GatheringData.h"

#include "base/Lists.h"
#include "game/platform/avatar/SkinOptions.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_DEFINITION(GatheringData);

const GatheringData& GatheringData::Of(GatheringType type) {
    for (const GatheringData* data : Definitions::All<GatheringData>()) {
        if (data->gatheringType == type) return *data;
    }
    throw FormatError("There is no GatheringData for " + EnumName(type));
}

void GatheringData::Fields(Archive& field) {
    field.Required("gatheringType", gatheringType);
    field.Required("toolSkin", toolSkin);
    field.Required("bar", bar);
    field.Required("needle", needle);
    field.Required("strikeZone", strikeZone);
    // Not marked as required, yet Check turns down an entry without exactly three pictures, and
    // sfxHit is treated the same way.
    field("gatheringObject", gatheringObject);
    field("gatheringOffsetX", gatheringOffsetX);
    field("sfxHit", sfxHit);
    field("gatheringPosY", gatheringPosY);
    field.Required("lootTable", lootTable);
}

void GatheringData::Check() const {
    Require(Count(gatheringObject) == Stages, "gatheringObject needs a picture for each of its three stages");
    Require(Count(sfxHit) == ResultClasses, "sfxHit needs a sound for a miss, a good strike and a great one");
    Require(Any(lootTable.lootDrops, [](const LootDrop& drop) { return !drop.lootData->IsUnique(); }),
            "a loot table needs loot that is not unique");
    // Of returns the first entry of a kind, so when two entries share one, the later fails here.
    Require(&Of(gatheringType) == this, "another entry has its gatheringType");
}

}  // namespace Tessal
