#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tessal {

class EnemyData;

/// The adventure scene's registry of enemies, as Adventure::assets.
class AdventureAssets : public Component {
public:
    /// Logs an error and gives null when there is none.
    const EnemyData* GetEnemy(int id) const;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<const EnemyData*> enemies;
};

namespace Adventure {

inline Ref<AdventureAssets> assets;

inline void Initialize(Ref<AdventureAssets> assetRef) {
    assets = std::move(assetRef);
}

}  // namespace Adventure

}  // namespace Tessal
