/*
 * Holds what map points share: battle music, backgrounds and the rule for the base enemy level.
 */
#include "game/adventure/world/RegionNodeData.h"

#include <algorithm>

#include "game/core/App.h"

namespace Tessal {

void RegionNodeData::Fields(Archive& field) {
    field.Required("id", id);
    field("bgmBattle", bgmBattle);
    field("bgmBoss", bgmBoss);
    field("battleBackgrounds", battleBackgrounds);
}

void RegionNodeData::Check() const {
    Require(!battleBackgrounds.empty(), "a map point needs a battle background");
    Require(static_cast<bool>(bgmBattle) && static_cast<bool>(bgmBoss), "a map point needs battle and boss music");
}

int RegionNodeData::GetBaseEnemyLevel() const {
    // The higher bound wins: with a minimum of 8, an adventurer at level 20 and a deficit of 5,
    // enemies start at 15.
    return std::max(GetMinEnemyLevel(), App::AdventurerLevel() - GetMaxLevelDeficit());
}

}  // namespace Tessal
