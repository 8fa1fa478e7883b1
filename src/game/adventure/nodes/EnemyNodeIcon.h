#pragma once

#include "engine/View.h"

namespace Tessal {

class EnemyData;

/// One enemy of a battle node: face down until the node opens, then turned over.
class EnemyNodeIcon : public Component {
public:
    void Initialize(const EnemyData* enemyData);
    void Flip(float delay);
    void Fade(float delay);

private:
    void OnStart() override;

    SceneObject backIcon{this, "backIcon"};
    Image frontIcon{this, "frontIcon"};
    SceneObject iconTransform{this, "iconTransform"};
};

}  // namespace Tessal
