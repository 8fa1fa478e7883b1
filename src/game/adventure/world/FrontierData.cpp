/*
 * Sets enemy levels relative to the adventurer's own, with a random advantage.
 */
#include "game/adventure/world/FrontierData.h"

#include "base/Random.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/core/App.h"

namespace Tessal {

TESSAL_DEFINITION(FrontierData);

void FrontierData::Fields(Archive& field) {
    RegionNodeData::Fields(field);
    field.Required("enemies", enemies);
    field("minLevelAdvantage", minLevelAdvantage);
    field("maxLevelAdvantage", maxLevelAdvantage);
}

int FrontierData::GetMinEnemyLevel() const {
    // At level 5, with advantages from 1 to 3, the result is 5 plus a draw from Range(1, 4).
    return App::AdventurerLevel() + Random::Range(minLevelAdvantage, maxLevelAdvantage + 1);
}

}  // namespace Tessal
