#pragma once

#include "engine/View.h"
#include "engine/world/Skeleton.h"

namespace Tessal {

class EnemyData;

/// One enemy of a battle node: face down until the node opens, then turned over to show the enemy, breathing.
class EnemyNodeIcon : public Component {
public:
    void Initialize(const EnemyData* enemyData);
    void Flip(float delay);
    void Fade(float delay);

private:
    void OnStart() override;

    SceneObject backIcon{this, "backIcon"};
    Image frontIcon{this, "frontIcon"};
    Skeleton figure{this, "figure"};
    SceneObject iconTransform{this, "iconTransform"};
};

}  // namespace Tessal
