#pragma once

#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

struct LootInstance;

/// One icon of loot, which springs out of a beaten enemy, lands, and fades.
class LootController : public Component {
public:
    void Initialize(const LootInstance& lootInstance);
    /// World positions.
    void Spawn(Vec2 spawn, Vec2 landingPosition);

private:
    Image lootIcon{this, "lootIcon"};
};

/// On an enemy: throws the loot that it drops onto the ground around it.
class LootSpawner : public Component {
public:
    void SpawnLootInWorld(const std::vector<LootInstance>& loot);

private:
    SceneObject itemContainer{this, "itemContainer"};
    Setting<std::string> lootTemplate{this, "lootTemplate", "LootIcon"};
    Setting<Sound> sfxLoot{this, "sfxLoot", Sound("sfx/loot")};
};

}  // namespace Tessal
