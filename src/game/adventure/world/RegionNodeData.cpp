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

int RegionNodeData::GetBaseEnemyLevel() const {
    return std::max(GetMinEnemyLevel(), App::AdventurerLevel() - GetMaxLevelDeficit());
}

}  // namespace Tessal
