/*
 * Gathers the enemy definitions on creation and publishes itself as Adventure::assets on start, so
 * lookups through that name have to wait for OnStart. The first enemy with the id wins.
 */
#include "game/core/assets/AdventureAssets.h"

#include "base/Definition.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/battle/enemies/EnemyData.h"

namespace Tessal {

TESSAL_COMPONENT(AdventureAssets);

void AdventureAssets::OnCreate() {
    enemies = Definitions::All<EnemyData>();
}

void AdventureAssets::OnStart() {
    Adventure::Initialize(this);
}

const EnemyData* AdventureAssets::GetEnemy(int id) const {
    const EnemyData* found = FirstOrNull(enemies, [id](const EnemyData* enemy) { return enemy->id == id; });
    if (!found) Log::Error("Factory couldn't find enemy id: {}", id);
    return found;
}

}  // namespace Tessal
